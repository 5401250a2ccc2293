/*
 * Drives the shared widgets with simulated clicks, key presses and calls, and checks what they
 * show, return, copy or open. Most tests hang their widgets on one window that is shown before the
 * first test, and many take their texts from one Persian text table loaded at the same moment. A
 * function ending in _data fills a table, and Qt Test then runs its partner once per row. Dialogs
 * that block their caller get their answer queued beforehand, while those opened without blocking
 * are pressed directly. Clipboard, toolkit language, layout direction and URL handlers belong to
 * the whole process, so what one test leaves there is what the next one finds.
 */
#include "app/interface_state.h"
#include "core/l10n/app_localizations.h"
#include "support/clipped_text.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/category_button.h"
#include "ui/utils/clock_range_dialog.h"
#include "ui/utils/copyable_selectable_text.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/file_chooser.h"
#include "ui/utils/file_details_proxy_model.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/interface_language.h"
#include "ui/utils/isolated_widget.h"
#include "ui/utils/light_input.h"
#include "ui/utils/light_input2.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/panel_dialog.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/short_notice.h"
#include "ui/utils/switch_category_button.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/toggle_switch.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace nuvaro;

// Qt Test runs these slots in the order they are declared, with initTestCase first and a _data
// slot just before its partner. Moving a test therefore changes the language and layout direction
// it starts with.
class TestSharedWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void alertAnswers_data();
    void alertAnswers();
    void clockRange_data();
    void clockRange();
    void lightInputRebuildShowsItsInitialText();
    void lightInput2ReportsAndRegisters();
    void isolatedPanelPopsItsOwnPages();
    void copyButtonFollowsTheSelection();
    void linksThatDoNotOpenAreSaidWithTheirAddress();
    void onlySafeLinksOpen();
    void addressesInPersianTextReadAndCopyAsWritten();
    void rows();
    void anOpenedScreenGivesTheFocusToItsField_data();
    void anOpenedScreenGivesTheFocusToItsField();
    void aPanelOpensWithTheKeyboardInItsField();
    void toolkitTextsSpeakTheLanguage();
    void contextMenusTakeTheLanguagesDirection();
    void fileChooserWritesSizesAndDatesInTheLanguage_data();
    void fileChooserWritesSizesAndDatesInTheLanguage();
    void fileChooserCountsBytesAsTheLanguageDoes_data();
    void fileChooserCountsBytesAsTheLanguageDoes();
    void aBannerWaitsForTheButtonToBeLetGo_data();
    void aBannerWaitsForTheButtonToBeLetGo();
    void editorsFollowTheTextsDirection_data();
    void editorsFollowTheTextsDirection();
    void anAlertShowsEveryLineOfItsText_data();
    void anAlertShowsEveryLineOfItsText();
    void aPanelGrowsByALineShownLater();
    void anAlertKeepsPersianLinesInsideItsSides();

private:
    // Parent of most widgets under test. Those made on the stack are destroyed at the end of their
    // test and take themselves off this window, so it stays usable for the next one.
    QWidget m_window;
    // Null until initTestCase fills it. The tests dereference it directly, so it must be set
    // before the first of them runs.
    std::unique_ptr<AppLocalizations> m_texts;
};

// A screen with a header button before its fields, as the administration screens have.
class FieldsScreen : public QWidget {
    Q_OBJECT
public:
    explicit FieldsScreen(bool chooseSecond) {
        auto *layout = new QVBoxLayout(this);
        // Made before the fields, so it also comes before them in the tab order. Giving the focus
        // to the first widget that takes it would land here and not in a field.
        layout->addWidget(back = new QPushButton(QStringLiteral("<"), this));
        layout->addWidget(first = new QLineEdit(this));
        layout->addWidget(second = new QLineEdit(this));
        // The screen is still hidden at this point, so no field can have the keyboard yet. Qt
        // remembers the request as the focusWidget() of the screen.
        if (chooseSecond) second->setFocus();
    }
    QPushButton *back;
    QLineEdit *first;
    QLineEdit *second;
Q_SIGNALS:
    void closeRequested();
};

namespace {

// Runs the action on the modal dialog as soon as it is shown.
template <class Dialog, class Action>
void whenShown(Action action) {
    // A blocking dialog does not return until it is answered, so the action must be queued before
    // the dialog is started. The zero timer then fires inside the dialog's own event loop. It
    // fires once, so each dialog needs its own call.
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // A failed QVERIFY returns from the lambda and not from the test. The cast gives null when
        // no modal widget is up or when it is of another class, and the action is then not run.
        QVERIFY(dialog);
        action(dialog);
    });
}

} // namespace

void TestSharedWidgets::initTestCase() {
    AppFonts::load();
    m_texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    m_window.resize(800, 600);
    m_window.show();
    // A child of a window that is not shown reports isVisible() as false even after its own
    // show(), so the visibility checks in the tests depend on this window being up.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

// The answer column is the index of the button that must be reported. The backdrop row expects 1
// because the click outside changes nothing and the test then presses the second button to end the
// dialog.
void TestSharedWidgets::alertAnswers_data() {
    QTest::addColumn<int>("buttons"); // 3: two buttons, the second the default
    QTest::addColumn<QString>("action"); // a button index, or "escape" or "backdrop"
    QTest::addColumn<int>("answer");
    QTest::newRow("one button") << 1 << "0" << 0;
    QTest::newRow("one button, escape") << 1 << "escape" << 0;
    QTest::newRow("first of two") << 2 << "0" << 0;
    QTest::newRow("second of two") << 2 << "1" << 1;
    QTest::newRow("escape answers the first, safe one") << 2 << "escape" << 0;
    QTest::newRow("backdrop does not close") << 2 << "backdrop" << 1;
    // The failed sign-in alert: a destructive "Forget password" first, the default "OK" second.
    QTest::newRow("escape answers a later default") << 3 << "escape" << 1;
    QTest::newRow("later default, first pressed") << 3 << "0" << 0;
}

// Queues the press first and then starts the dialog that blocks until it comes: oneBtnDialog for
// 1, twoBtnDialog for 2, and an AlertDialog set up by hand for 3. All three give back the index of
// the answering button.
void TestSharedWidgets::alertAnswers() {
    QFETCH(int, buttons);
    QFETCH(QString, action);
    QFETCH(int, answer);
    whenShown<AlertDialog>([action](AlertDialog *dialog) {
        if (action == QStringLiteral("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (action == QStringLiteral("backdrop")) {
            // The point lies in the dialog's corner, outside the card with the buttons, so it
            // counts as the backdrop.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(dialog->isVisible()); // still open: answer with the second button
            dialog->button(1)->click();
        } else {
            dialog->button(action.toInt())->click();
        }
    });
    if (buttons == 3) {
        AlertDialog dialog(&m_window, m_texts->loginFailedTitle(), m_texts->loginFailedMessage(),
                           {m_texts->loginForgetLink(), m_texts->okButton()});
        dialog.setDestructive(0);
        // Escape follows the default button: with it set to 1 the Escape row expects 1, while the
        // plain two-button row expects 0. Here that keeps Escape off the destructive first button.
        dialog.setDefaultButton(1);
        QCOMPARE(dialog.exec(), answer);
        return;
    }
    const int result =
        buttons == 1
            ? oneBtnDialog(&m_window, QStringLiteral("خطا"), QStringLiteral("پیام"), QStringLiteral("باشه"))
            : twoBtnDialog(&m_window, QStringLiteral("حذف"), QStringLiteral("مطمئن هستید؟"),
                           QStringLiteral("بله"), QStringLiteral("خیر"));
    QCOMPARE(result, answer);
}

// The answered column says whether a range comes back at all. Leaving by the backdrop or by Escape
// must give an empty optional, not the times shown at that moment.
void TestSharedWidgets::clockRange_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answered");
    QTest::newRow("ok without moving") << "ok" << true;
    QTest::newRow("ok after moving") << "move" << true;
    QTest::newRow("backdrop") << "backdrop" << false;
    QTest::newRow("escape") << "escape" << false;
}

void TestSharedWidgets::clockRange() {
    QFETCH(QString, action);
    QFETCH(bool, answered);
    // Read before the picker opens, so the picker's own reading can be a little later. A picker
    // that opens at 10:15 after a reading of 10:14 differs by one minute and still passes.
    const QTime now = QTime::currentTime();
    whenShown<ClockRangeDialog>([action](ClockRangeDialog *dialog) {
        if (action == QStringLiteral("backdrop")) {
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(1, 1));
        } else if (action == QStringLiteral("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            if (action == QStringLiteral("move")) {
                // Sets the two ends apart from each other and from the opening time, so a picker
                // that ignored its edits, or swapped them, would be noticed.
                dialog->startEdit()->setTime(QTime(9, 30));
                dialog->endEdit()->setTime(QTime(17, 45));
            }
            dialog->okButton()->click();
        }
    });
    const auto range = clockRangePicker(&m_window, *m_texts);
    // A mismatch leaves the test here, so the row that moves the times reaches the dereference
    // below with a value present.
    QCOMPARE(range.has_value(), answered);
    if (action == QStringLiteral("move")) {
        // The extra parentheses are needed because the preprocessor splits macro arguments at
        // commas inside braces.
        QCOMPARE(*range, (TimeRange{{9, 30}, {17, 45}}));
    } else if (range) {
        // Both ends start at the time of day the picker opened (a minute may turn meanwhile).
        QVERIFY(range->start == range->end);
        QVERIFY(qAbs(range->start.hour * 60 + range->start.minute - (now.hour() * 60 + now.minute())) <= 1);
    }
}

// Calling build() starts again from the text given to the constructor: "typed" is dropped and the
// first text is back.
void TestSharedWidgets::lightInputRebuildShowsItsInitialText() {
    InterfaceState state;
    FocusRegistry focus(state);
    LightInput input(QStringLiteral("اول"), QStringLiteral("مثلا"), QStringLiteral("نام"), false, &focus,
                     &m_window);
    QCOMPARE(input.text(), QStringLiteral("اول"));
    QCOMPARE(input.height(), 50);
    input.controller()->setText(QStringLiteral("typed"));
    input.build();
    QCOMPARE(input.text(), QStringLiteral("اول"));
    // The registry key is the second and third constructor texts joined without a separator: مثلا
    // and نام give مثلانام. After the rebuild it must lead to the controller the input has now.
    QCOMPARE(focus.focusNode(QStringLiteral("مثلانام")), input.controller());
}

// A text set from code is reported through changed() just as the test expects of an edit, once per
// new text and with the full text as its argument. Here the registry key is the title alone,
// unlike the joined key of LightInput.
void TestSharedWidgets::lightInput2ReportsAndRegisters() {
    InterfaceState state;
    FocusRegistry focus(state);
    LightInput2 input(QStringLiteral("عنوان"), true, &focus, &m_window);
    QSignalSpy changes(&input, &LightInput2::changed);
    input.controller()->setText(QStringLiteral("x"));
    input.controller()->setText(QStringLiteral("xy"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().first().toString(), QStringLiteral("xy"));
    QCOMPARE(focus.focusNode(QStringLiteral("عنوان")), input.controller());
}

void TestSharedWidgets::isolatedPanelPopsItsOwnPages() {
    IsolatedWidget panel(new QLabel(QStringLiteral("first")), QStringLiteral("chat"));
    // Taken once, while the panel has a single page, and used again after two more are pushed. The
    // callback must work on the stack as it is when called, not as it was when taken.
    const auto pop = panel.popCallback();
    // Must stand before the pop that writes the message. Qt Test fails the test if an announced
    // message never comes, so this also proves that popping the last page is refused with a word.
    QTest::ignoreMessage(QtDebugMsg, "No more routes to pop!");
    pop();
    QCOMPARE(panel.stack().depth(), 1);
    panel.stack().push(new QLabel(QStringLiteral("second")));
    panel.stack().push(new QLabel(QStringLiteral("third")));
    // Depth goes from 1 to 3 with the two pushes and to 2 with this pop, which takes "third" away
    // and leaves "second" on top.
    pop();
    QCOMPARE(panel.stack().depth(), 2);
    QCOMPARE(qobject_cast<QLabel *>(panel.stack().top())->text(), QStringLiteral("second"));
}

void TestSharedWidgets::copyButtonFollowsTheSelection() {
    CopyableSelectableText text(*m_texts, QStringLiteral("کد پیگیری: 12345 و سایت example.com"), true, false,
                                &m_window);
    text.resize(400, 60);
    text.show();
    // textCursor() returns a copy. Moving it changes nothing on screen until setTextCursor() hands
    // it back, and that call is what makes the selection, and with it the copy button, change.
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(0);
    // KeepAnchor leaves the start at 0 while the end moves to the next word, so a selection
    // arises. Without it the cursor would merely move and no button would appear.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    QVERIFY(text.copyButton());
    QVERIFY(text.copyButton()->isVisible());
    QCOMPARE(text.copyButton()->x(), 200); // side flag set: 200 in from the left edge
    text.copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), text.selected());
    // Copying hides the button although the cursor held here still has its selection, which is why
    // the next step can extend it.
    QVERIFY(!text.copyButton()->isVisible());
    // The copy is said, for a moment, over the window.
    ShortNotice *said = ShortNotice::shownOver(&text);
    QVERIFY(said);
    QCOMPARE(said->text(), m_texts->copiedNotice());
    // Waits up to three times the notice's own showing time, so a slow machine does not fail the
    // test while a notice that stays for good does.
    QTRY_VERIFY_WITH_TIMEOUT(!ShortNotice::shownOver(&text), ShortNotice::kShownMs * 3);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor); // a new selection shows it again
    text.setTextCursor(cursor);
    QVERIFY(text.copyButton()->isVisible());
    cursor.clearSelection(); // a collapsed selection hides it
    text.setTextCursor(cursor);
    QVERIFY(!text.copyButton()->isVisible());
}

namespace {

// Stands for the system's browser: takes every address it is given.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // Kept in the order of arrival, so a comparison with a list checks the number of openings as
    // well as the addresses.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by its name, given as a string, so it must remain a slot that
    // takes a QUrl. A rename would still compile and fail when a link is opened.
    void open(const QUrl &address) { opened.append(address); }
};

// Looks through the whole tree below the widget, hidden labels included, and returns the raw text
// of each, not what is painted.
QStringList labelTexts(const QWidget *widget) {
    QStringList found;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        found.append(label->text());
    return found;
}

} // namespace

// openLink does not block: it returns the alert it has put up, or null when the system took the
// address. The buttons can therefore be pressed directly, without whenShown.
void TestSharedWidgets::linksThatDoNotOpenAreSaidWithTheirAddress() {
    const QUrl address(QStringLiteral("https://shop.example/cart?item=12"));
    // Emptied so that the later comparison cannot be met by a text that an earlier test copied.
    QGuiApplication::clipboard()->clear();
    // The offscreen platform opens nothing, as a desktop without a browser.
    AlertDialog *said = openLink(&m_window, address, *m_texts);
    QVERIFY(said);
    QTRY_VERIFY(said->isVisible());
    QVERIFY2(labelTexts(said).join(u'\n').contains(address.toDisplayString()),
             qPrintable(labelTexts(said).join(u'|')));
    // Turns null when the dialog is deleted. Waiting for that shows that the alert disposes of
    // itself after an answer, so the caller must not keep or delete the pointer.
    const QPointer<AlertDialog> closing(said);
    said->button(1)->click(); // "Copy address"
    QTRY_VERIFY(!closing);
    QCOMPARE(QGuiApplication::clipboard()->text(), address.toDisplayString());
    QVERIFY(ShortNotice::shownOver(&m_window));
    // Closing it copies nothing.
    QGuiApplication::clipboard()->clear();
    said = openLink(&m_window, address, *m_texts);
    QVERIFY(said);
    said->button(0)->click();
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    // Where the system opens it, nothing more is said.
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QVERIFY(!openLink(&m_window, address, *m_texts));
    // The handler is set for the whole process and points to a local object, so it has to be
    // removed before that object goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.opened, QList<QUrl>{address});
}

// The link targets arrive percent-encoded and are decoded before they are judged. Three
// activations must leave two openings: example.com%2Fshop gains https, the mail address gains
// mailto, and the javascript address is dropped.
void TestSharedWidgets::onlySafeLinksOpen() {
    CopyableSelectableText text(*m_texts, QStringLiteral("x"), false, false);
    QList<QUrl> opened;
    // Replaces the way links are opened, so addresses are collected here and not sent to the
    // desktop.
    text.setOpener([&opened](const QUrl &url) { opened.append(url); });
    text.activate(QUrl(QStringLiteral("example.com%2Fshop")));
    text.activate(QUrl(QString::fromUtf8(QUrl::toPercentEncoding(QStringLiteral("javascript:alert(1)")))));
    text.activate(QUrl(QString::fromUtf8(QUrl::toPercentEncoding(QStringLiteral("ali@example.com")))));
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/shop")),
                                  QUrl(QStringLiteral("mailto:ali@example.com"))}));
    const QString html = CopyableSelectableText::toHtml(QStringLiteral("<b>bold</b> www.example.com"));
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
    QVERIFY(html.contains(QStringLiteral(">example.com</a>")));
}

// An address inside Persian words reads left to right on screen, and is copied as it was written.
void TestSharedWidgets::addressesInPersianTextReadAndCopyAsWritten() {
    CopyableSelectableText text(*m_texts, QStringLiteral("سبد شما در shop.example/cart/ است"), false, false,
                                &m_window);
    text.resize(400, 60);
    text.show();
    // U+2066 and U+2069 are the Unicode marks that open and close a left-to-right isolate. They
    // keep the slashes in place between right-to-left words.
    const QString isolated = QChar(0x2066) + QStringLiteral("shop.example/cart/") + QChar(0x2069);
    QVERIFY(text.toPlainText().contains(isolated));
    text.selectAll();
    // The document holds the two marks, but neither the clipboard nor selected() may contain them:
    // pasted into a browser they would become part of the address.
    text.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("سبد شما در shop.example/cart/ است"));
    QCOMPARE(text.selected(), QStringLiteral("سبد شما در shop.example/cart/ است"));
}

void TestSharedWidgets::rows() {
    CategoryButton row(QStringLiteral("ساعات کاری"), QStringLiteral("ویرایش"), false, &m_window);
    QSignalSpy presses(&row, &QAbstractButton::clicked);
    row.show();
    QCOMPARE(row.height(), 43);
    // Pressed 5 pixels from the left edge, so the row as a whole must take the press and not just
    // its label.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 20));
    QCOMPARE(presses.count(), 1);

    SwitchCategoryButton switchRow(QStringLiteral("حالت آفلاین"), QString(), false, true, &m_window);
    switchRow.resize(400, 43);
    switchRow.show();
    QSignalSpy values(&switchRow, &SwitchCategoryButton::valueChanged);
    QSignalSpy rowPresses(&switchRow, &QAbstractButton::clicked);
    // The switch starts on, so the press reports false. The press belongs to the switch alone and
    // must not count as a press of the row as well.
    QTest::mouseClick(switchRow.toggle(), Qt::LeftButton);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().first().toBool(), false);
    QCOMPARE(rowPresses.count(), 0);
    // The reverse case: 5 pixels from the right edge the pointer is off the switch, so the row is
    // pressed and the number of value changes stays at 1.
    QTest::mouseClick(&switchRow, Qt::LeftButton, {}, QPoint(switchRow.width() - 5, 20));
    QCOMPARE(rowPresses.count(), 1);
    QCOMPARE(values.count(), 1);
}

void TestSharedWidgets::anOpenedScreenGivesTheFocusToItsField_data() {
    QTest::addColumn<bool>("chooseSecond");
    QTest::newRow("the first field") << false;
    QTest::newRow("the field the screen chose") << true;
}

// Uses a window of its own with a navigator over a page stack, because the focus is to be handed
// over when a screen is opened on top of another page.
void TestSharedWidgets::anOpenedScreenGivesTheFocusToItsField() {
    QFETCH(bool, chooseSecond);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *stack = new PageStack(new QLabel(QStringLiteral("inbox")), &window);
    layout->addWidget(stack);
    ScreenNavigator navigator(stack);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // hasFocus() is true only in the active window, so without this the check below could not
    // succeed however well the navigator chose.
    QApplication::setActiveWindow(&window);
    auto *screen = new FieldsScreen(chooseSecond);
    navigator.open(screen);
    // The focus may arrive through later events, hence the retry. A choice made by the screen
    // itself must win over the rule of the first field.
    QTRY_VERIFY((chooseSecond ? screen->second : screen->first)->hasFocus());
}

void TestSharedWidgets::aPanelOpensWithTheKeyboardInItsField() {
    PanelDialog panel(&m_window, 300, QStringLiteral("title"), QStringLiteral("close"), false);
    auto *field = new QLineEdit(panel.card());
    panel.cardLayout()->addWidget(field);
    panel.open();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY(field->hasFocus()); // not the cross that comes first
    // The cross gives up the first focus but must still be reachable with Tab, so solving this by
    // taking away its focus policy would fail here.
    QVERIFY(panel.closeButton()->focusPolicy() & Qt::TabFocus);
    panel.reject();
}

namespace {

// The menu's entries without their shortcuts ("&Copy\tCtrl+C" reads "&Copy").
QStringList actionTexts(const QMenu &menu) {
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        // Separators carry no text and are left out. An entry without a shortcut has no tab, and
        // section() then returns it whole.
        if (!action->isSeparator()) texts.append(action->text().section(u'\t', 0, 0));
    }
    return texts;
}

// Where the first line stands in the editor, and which way it reads: its end left of its start is
// right to left.
QString shownAs(QPlainTextEdit &editor) {
    editor.grab(); // lays the text out as it is painted
    const QTextBlock block = editor.document()->firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    // Half the visible width is the border between the sides. The line's centre is compared with
    // it, so the sample texts must be clearly shorter than the editor, or a full line would stand
    // in the middle whichever way it is aligned.
    const qreal middle = editor.viewport()->width() / 2.0;
    const QString side =
        line.naturalTextRect().center().x() > middle ? QStringLiteral("right") : QStringLiteral("left");
    // An empty line has no characters to compare, so only its side is told, as "right" or "left".
    if (block.text().isEmpty()) return side;
    // A block's length counts its closing separator, so the last cursor position is one less:
    // "abc" has length 4 and ends at position 3.
    const bool backwards = line.cursorToX(block.length() - 1) < line.cursorToX(0);
    return side + (backwards ? QStringLiteral(" rtl") : QStringLiteral(" ltr"));
}

void typeInto(QPlainTextEdit &editor, const QString &text) {
    // Everything is selected first, so the key press that follows replaces the old text as a
    // user's typing would. For an empty text Backspace removes the selection.
    editor.selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(&editor, Qt::Key_Backspace);
        return;
    }
    // Persian cannot go through keyClicks: it is sent as the text of one key press.
    QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

void TestSharedWidgets::toolkitTextsSpeakTheLanguage() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    if (InterfaceLanguage::toolkitTranslationFile(QStringLiteral("fa")).isEmpty())
        QSKIP("the toolkit's Persian translations are not installed");
    // The toolkit's built-in texts are already English, so no file is named for it.
    QCOMPARE(InterfaceLanguage::toolkitTranslationFile(QStringLiteral("en")), QString());
    QLineEdit field(&m_window);
    field.setText(QStringLiteral("text"));
    field.selectAll();

    InterfaceLanguage::apply(*persian);
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Copy") != QStringLiteral("&Copy"));
    // The QPlatformTheme context holds the texts of standard dialog buttons, which are translated
    // apart from those of the editing menus.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Cancel"));
    // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    // The expected word is asked of the toolkit and not written out here, since its wording
    // belongs to the installed translation.
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    QVERIFY2(actionTexts(*menu).contains(copy), qPrintable(actionTexts(*menu).join(u'|')));

    // Switching back speaks English again, and a second switch does not stack translators.
    InterfaceLanguage::apply(*english);
    InterfaceLanguage::apply(*persian);
    InterfaceLanguage::apply(*english);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
    // A menu takes its texts when it is made, so a new one is needed to see the language after the
    // switch.
    menu.reset(field.createStandardContextMenu());
    QVERIFY(actionTexts(*menu).contains(QStringLiteral("&Copy")));
    InterfaceLanguage::apply(*persian);
}

void TestSharedWidgets::contextMenusTakeTheLanguagesDirection() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    InterfaceLanguage::apply(*persian);
    QLineEdit field(&m_window);
    // A reply field writes right to left whatever the language, as the chat's does.
    QTextEdit reply(&m_window);
    reply.setLayoutDirection(Qt::RightToLeft);
    // Stays alive across the switch below, to show that existing menus turn with the language as
    // well as new ones.
    QMenu madeBefore(&field);
    QCOMPARE(madeBefore.layoutDirection(), Qt::RightToLeft);

    InterfaceLanguage::apply(*english);
    QCOMPARE(madeBefore.layoutDirection(), Qt::LeftToRight);
    std::unique_ptr<QMenu> fieldMenu(field.createStandardContextMenu());
    QCOMPARE(fieldMenu->layoutDirection(), Qt::LeftToRight);
    std::unique_ptr<QMenu> replyMenu(reply.createStandardContextMenu());
    // The editor is still right to left here, yet its menu is not: the menu goes by the interface
    // language and not by the widget it was opened from.
    QCOMPARE(replyMenu->layoutDirection(), Qt::LeftToRight);

    InterfaceLanguage::apply(*persian);
    fieldMenu.reset(field.createStandardContextMenu());
    QCOMPARE(fieldMenu->layoutDirection(), Qt::RightToLeft);
}

// The test file has 150,000 bytes, and 150,000 / 1024 = 146.48, shown as 146.5, so a kB counts
// 1024 bytes here. The date stays in the Persian calendar in both languages: 20 December 2026 is
// 29 Azar 1405. Digits, decimal mark and month name change with the language.
void TestSharedWidgets::fileChooserWritesSizesAndDatesInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("modified");
    QTest::newRow("fa") << QStringLiteral("fa") << QStringLiteral("۱۴۶٫۵ kB")
                        << QStringLiteral("۲۹ آذر ۱۴۰۵ ۱۴:۰۵");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("146.5 kB")
                        << QStringLiteral("29 Azar 1405 14:05");
}

void TestSharedWidgets::fileChooserWritesSizesAndDatesInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, size);
    QFETCH(QString, modified);
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    QTemporaryDir folder;
    QFile report(folder.filePath(QStringLiteral("report.pdf")));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write(QByteArray(150'000, 'x'));
    // setFileTime() needs an open file, so it has to come before close().
    QVERIFY(
        report.setFileTime(QDateTime(QDate(2026, 12, 20), QTime(14, 5)), QFileDevice::FileModificationTime));
    report.close();

    std::unique_ptr<QFileDialog> dialog(FileChooser::make(&m_window, QStringLiteral("choose"), *texts));
    // The checks below reach into the dialog's proxy model and tree view, which are in use only
    // when Qt draws the dialog itself.
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->layoutDirection(), texts->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    dialog->setDirectory(folder.path());
    dialog->show();
    QAbstractProxyModel *shown = dialog->proxyModel();
    QVERIFY(shown);
    auto *files = qobject_cast<QFileSystemModel *>(shown->sourceModel());
    QVERIFY(files);
    // Rows are read through the proxy, as the view does, so the folder's index must first be
    // mapped from the file system model to the proxy.
    const QModelIndex root = shown->mapFromSource(files->index(folder.path()));
    // QFileSystemModel reads folders in the background, so the row and its size may appear a
    // little later. Once they are there, the date and name are compared without waiting.
    QTRY_COMPARE(shown->rowCount(root), 1);
    // The columns are those of QFileSystemModel: 0 is the name, 1 the size, 2 the type and 3 the
    // date of change.
    QTRY_COMPARE(shown->index(0, 1, root).data().toString(), size);
    QCOMPARE(shown->index(0, 3, root).data().toString(), modified);
    QCOMPARE(shown->index(0, 0, root).data().toString(), QStringLiteral("report.pdf"));
    // Whole, not cut off.
    auto *details = dialog->findChild<QTreeView *>();
    QVERIFY(details);
    // The column must be wider than the text alone, because the cell needs some room around it
    // before it shows the text without an ellipsis.
    QVERIFY(details->header()->sectionSize(1) > details->fontMetrics().horizontalAdvance(size));
    QVERIFY(details->header()->sectionSize(3) > details->fontMetrics().horizontalAdvance(modified));
}

// 1000 bytes are still below the 1024 of a kB, so they are written out with the language's
// grouping as 1,000. English changes the noun for one byte, while Persian keeps the same word for
// one and two.
void TestSharedWidgets::fileChooserCountsBytesAsTheLanguageDoes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("size");
    QTest::newRow("en one") << "en" << qint64(1) << "1 byte";
    QTest::newRow("en none") << "en" << qint64(0) << "0 bytes";
    QTest::newRow("en two") << "en" << qint64(2) << "2 bytes";
    QTest::newRow("en under a kB") << "en" << qint64(1000) << "1,000 bytes";
    QTest::newRow("fa one") << "fa" << qint64(1) << "۱ بایت";
    QTest::newRow("fa two") << "fa" << qint64(2) << "۲ بایت";
}

void TestSharedWidgets::fileChooserCountsBytesAsTheLanguageDoes() {
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, size);
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    // Asks the model for the text directly, so neither a dialog nor files of these sizes are
    // needed.
    const FileDetailsProxyModel details(*texts);
    QCOMPARE(details.sizeText(bytes), size);
}

void TestSharedWidgets::aBannerWaitsForTheButtonToBeLetGo_data() {
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<QList<bool>>("changes"); // asked while the button is held
    // A "label" through setBannerVisible; a refusal line ("danger line") through setVisible, as a screen
    // that knows nothing of banners does, or through setBannerVisible ("danger line, banner").
    QTest::addColumn<QString>("kind");
    // The last entry of changes is the state expected after the release. In a row such as {true,
    // false} on a hidden banner the requests cancel out, and it must end hidden as it began.
    QTest::newRow("appears") << false << QList<bool>{true} << "label";
    QTest::newRow("vanishes") << true << QList<bool>{false} << "label";
    QTest::newRow("appears and vanishes") << false << QList<bool>{true, false} << "label";
    QTest::newRow("vanishes and comes back") << true << QList<bool>{false, true} << "label";
    QTest::newRow("refusal line appears") << false << QList<bool>{true} << "danger line";
    QTest::newRow("refusal line vanishes") << true << QList<bool>{false} << "danger line";
    QTest::newRow("refusal line appears and vanishes") << false << QList<bool>{true, false} << "danger line";
    QTest::newRow("refusal line appears as a banner") << false << QList<bool>{true} << "danger line, banner";
    QTest::newRow("refusal line vanishes as a banner") << true << QList<bool>{false} << "danger line, banner";
}

// A banner above two buttons: a change while the first is pressed would move the second under the pointer.
// The press and the release land on the same button, and the banner follows once it is let go.
void TestSharedWidgets::aBannerWaitsForTheButtonToBeLetGo() {
    QFETCH(bool, shownFirst);
    QFETCH(QList<bool>, changes);
    QFETCH(QString, kind);
    // The two flags tell the three kinds apart: "label" sets neither, "danger line" sets both, and
    // "danger line, banner" sets only the first, so the same widget is driven by setBannerVisible.
    const bool dangerLine = kind.startsWith(QLatin1String("danger line"));
    const bool ownSetVisible = kind == QLatin1String("danger line");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // With no spacing and all heights at 40, a vanishing banner would move the second button
    // exactly to where the first one stood. That is the case in which a press could end on the
    // wrong button.
    layout->setSpacing(0);
    const QString refusal = QStringLiteral("The service could not be reached");
    QLabel *banner = dangerLine ? nuvaro::dangerLine(refusal, false, &window) : new QLabel(refusal, &window);
    banner->setFixedHeight(40);
    auto *pressed = new QPushButton(QStringLiteral("+ increase credit"), &window);
    auto *below = new QPushButton(QStringLiteral("an invoice"), &window);
    for (QPushButton *button : {pressed, below})
        button->setFixedHeight(40);
    layout->addWidget(banner);
    layout->addWidget(pressed);
    layout->addWidget(below);
    layout->addStretch(1);
    banner->setVisible(shownFirst);
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(pressed, &QPushButton::clicked);
    QSignalSpy wrong(below, &QPushButton::clicked);
    // Kept in the window's coordinates, because the pointer stays where it is even if the layout
    // moves the button beneath it.
    const QPoint at = pressed->mapTo(&window, pressed->rect().center());

    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, pressed->mapFrom(&window, at));
    for (const bool visible : changes) {
        if (ownSetVisible)
            banner->setVisible(visible);
        else
            setBannerVisible(banner, visible);
    }
    QCoreApplication::processEvents(); // where the layout would reflow
    // The result is stored and checked after the release. A failing QVERIFY here would leave the
    // test with the mouse button still held down.
    const bool waited = banner->isVisible() == shownFirst && window.childAt(at) == pressed;
    // The release goes to the pressed button, at the point where the pointer still is.
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, pressed->mapFrom(&window, at));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(wrong.size(), 0);
    QVERIFY(waited);
    // The change put off during the press is made by a later event, so this one is retried, unlike
    // the immediate check at the end.
    QTRY_COMPARE(banner->isVisible(), changes.last());

    // With no button held a banner changes at once.
    setBannerVisible(banner, !changes.last());
    QCOMPARE(banner->isVisible(), !changes.last());
}

void TestSharedWidgets::editorsFollowTheTextsDirection_data() {
    QTest::addColumn<int>("window"); // the interface's direction
    QTest::addColumn<QStringList>("typed"); // one after the other, each replacing the last
    QTest::addColumn<QStringList>("shown");
    const int rtl = int(Qt::RightToLeft);
    const int ltr = int(Qt::LeftToRight);
    const QString persian = QStringLiteral("سلام، کجا پرداخت کنم؟");
    const QString english = QStringLiteral("Where can I pay?");
    QTest::newRow("persian window, persian") << rtl << QStringList{persian} << QStringList{"right rtl"};
    QTest::newRow("persian window, english") << rtl << QStringList{english} << QStringList{"left ltr"};
    QTest::newRow("english window, persian") << ltr << QStringList{persian} << QStringList{"right rtl"};
    QTest::newRow("english window, english") << ltr << QStringList{english} << QStringList{"left ltr"};
    // Digits have no strong direction, so the first letter decides: the text starts with 12 but is
    // set right to left because of the Persian word after it.
    QTest::newRow("digits then persian") << ltr << QStringList{QStringLiteral("12 تومان")}
                                         << QStringList{"right rtl"};
    // An emptied editor falls back to the direction of the interface and not to that of the last
    // text: after English in a Persian window it stands on the right again.
    QTest::newRow("switching back and forth")
        << rtl << QStringList{persian, english, QString(), persian}
        << QStringList{"right rtl", "left ltr", "right", "right rtl"};
    QTest::newRow("emptied english window") << ltr << QStringList{persian, QString()}
                                            << QStringList{"right rtl", "left"};
}

void TestSharedWidgets::editorsFollowTheTextsDirection() {
    QFETCH(int, window);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    // Set before the editor is made, as it is the direction the editor falls back to while it has
    // no text.
    QApplication::setLayoutDirection(Qt::LayoutDirection(window));
    QPlainTextEdit editor(&m_window);
    editor.resize(400, 120);
    TextDirectionFollower::follow(&editor);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QStringList seen;
    for (const QString &text : typed) {
        typeInto(editor, text);
        QCOMPARE(editor.toPlainText(), text);
        // Collected after each text, so the final comparison shows the whole course of directions
        // and not just the last.
        seen.append(shownAs(editor));
    }
    // The direction belongs to the whole application, so it is set back before the comparison,
    // which leaves the test when it fails.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(seen, shown);
}

void TestSharedWidgets::anAlertShowsEveryLineOfItsText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("scrolls");
    // Each text is tried in both languages, since wrapping depends on the words and the font. Only
    // the last kind is meant to need scrolling.
    for (const char *language : {"fa", "en"}) {
        QTest::addRow("%s sign-up done", language) << language << "signup" << false;
        QTest::addRow("%s second widget-deletion warning", language) << language << "deletion" << false;
        QTest::addRow("%s no charge", language) << language << "charge" << false;
        QTest::addRow("%s taller than the window", language) << language << "long" << true;
    }
}

// The message is measured at the card's own width: measured at the dialog's width it lost its last lines.
void TestSharedWidgets::anAlertShowsEveryLineOfItsText() {
    QFETCH(QString, language);
    QFETCH(QString, which);
    QFETCH(bool, scrolls);
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    QString message = which == QLatin1String("signup")     ? texts->signupDone()
                      : which == QLatin1String("deletion") ? texts->wiSettingsDeleteAlert()
                      : which == QLatin1String("charge")   ? texts->noChargeText()
                                                           : texts->signupDone().repeated(40);
    AlertDialog dialog(&m_window, texts->successTitle(), message, {texts->okButton(), texts->wiSettingsNo()});
    // open() returns at once, unlike exec(), so the dialog can be measured here without whenShown.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *body = nullptr;
    // The message label is recognised by holding exactly the message, which tells it apart from
    // the title.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == message) body = label;
    QVERIFY(body);
    // heightForWidth() gives the height the wrapped text needs at the width the label really got.
    // If the label is lower than that, its last lines are cut off. Retried because the layout may
    // still be settling.
    QTRY_VERIFY2(
        body->heightForWidth(body->width()) <= body->height(),
        qPrintable(QStringLiteral("%1 < %2").arg(body->height()).arg(body->heightForWidth(body->width()))));
    const QStringList clipped = test::clippedTexts(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // However long the message is, the card must stay within the window. The extra height goes
    // into the scroll area, whose bar may show only for the long text.
    QVERIFY(m_window.rect().contains(dialog.cardArea()));
    QCOMPARE(dialog.findChild<QScrollArea *>()->verticalScrollBar()->isVisible(), scrolls);
    dialog.done(0);
}

// The link dialog shows its refusal only once a link was refused: the panel is then higher than its 150.
void TestSharedWidgets::aPanelGrowsByALineShownLater() {
    PanelDialog panel(&m_window, 150, QString(), QStringLiteral("close"), false);
    // Repeated eight times so that the wrapped text is certain to need more than the panel's 150.
    auto *line = new QLabel(m_texts->wiSettingsDeleteAlert().repeated(8), panel.card());
    line->setWordWrap(true);
    // Hidden before the panel opens, so the first measurement leaves it out and the card starts at
    // exactly 150.
    line->hide();
    panel.cardLayout()->addWidget(line);
    panel.open();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.card()->height(), 150);
    line->show();
    // Showing the line and giving it room are separate steps, so both conditions are waited for
    // together.
    QTRY_VERIFY(line->isVisible() && line->heightForWidth(line->width()) <= line->height());
    QVERIFY(panel.card()->height() > 150);
    // The card may grow in height alone: its width stays the one panelWidth() gives for the
    // window.
    QCOMPARE(panel.card()->width(), PanelDialog::panelWidth(m_window.width()));
    QVERIFY(test::clippedTexts(&panel).isEmpty());
    panel.reject();
}

// Persian lines broken after a space are drawn shifted by it: without room at the sides the first letters
// of such lines were cut off at the card's left.
void TestSharedWidgets::anAlertKeepsPersianLinesInsideItsSides() {
    // A long path without spaces, read left to right inside Persian words, makes the message wrap
    // unevenly.
    const QString aside =
        QStringLiteral("/home/maryam/.local/share/nuvaro/nuvaro.db.damaged-20270104-163302");
    AlertDialog dialog(&m_window, m_texts->storeDamagedTitle(), m_texts->storeDamagedMessage().arg(aside),
                       {m_texts->okButton()});
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *body = dialog.findChild<QLabel *>(QStringLiteral("alertMessage"));
    QVERIFY(body);
    // The wait for the final height comes before the picture is taken, or the picture could show a
    // layout that is not finished.
    QTRY_VERIFY(body->heightForWidth(body->width()) <= body->height());
    const QImage picture = body->grab().toImage();
    // Looks at the outermost column on each side. Where no letter touches the edge the column has
    // one colour from top to bottom, so each pixel is compared with the one in row 0, and the loop
    // starts at 1.
    for (const int x : {0, picture.width() - 1}) {
        for (int y = 1; y < picture.height(); ++y)
            QVERIFY2(picture.pixel(x, y) == picture.pixel(x, 0),
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    dialog.done(0);
}

// Makes the QApplication the widgets need and runs the slots. The classes with Q_OBJECT are
// defined in this source file, so their moc code is included after the last of them.
QTEST_MAIN(TestSharedWidgets)
#include "tst_shared_widgets.moc"
