#include "app/interface_state.h"
#include "core/l10n/app_localizations.h"
#include "support/clipped_text.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/category_button.h"
#include "ui/utils/clock_range_dialog.h"
#include "ui/utils/copyable_selectable_text.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/isolated_widget.h"
#include "ui/utils/light_input.h"
#include "ui/utils/light_input2.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/panel_dialog.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/switch_category_button.h"
#include "ui/utils/toggle_switch.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace nuvaro;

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
    void onlySafeLinksOpen();
    void rows();
    void anOpenedScreenGivesTheFocusToItsField_data();
    void anOpenedScreenGivesTheFocusToItsField();
    void aPanelOpensWithTheKeyboardInItsField();
    void anAlertShowsEveryLineOfItsText_data();
    void anAlertShowsEveryLineOfItsText();
    void aPanelGrowsByALineShownLater();
    void anAlertKeepsPersianLinesInsideItsSides();

private:
    QWidget m_window;
    std::unique_ptr<AppLocalizations> m_texts;
};

// A screen with a header button before its fields, as the administration screens have.
class FieldsScreen : public QWidget {
    Q_OBJECT
public:
    explicit FieldsScreen(bool chooseSecond) {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(back = new QPushButton(QStringLiteral("<"), this));
        layout->addWidget(first = new QLineEdit(this));
        layout->addWidget(second = new QLineEdit(this));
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
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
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
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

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

void TestSharedWidgets::alertAnswers() {
    QFETCH(int, buttons);
    QFETCH(QString, action);
    QFETCH(int, answer);
    whenShown<AlertDialog>([action](AlertDialog *dialog) {
        if (action == QStringLiteral("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (action == QStringLiteral("backdrop")) {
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
    const QTime now = QTime::currentTime();
    whenShown<ClockRangeDialog>([action](ClockRangeDialog *dialog) {
        if (action == QStringLiteral("backdrop")) {
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(1, 1));
        } else if (action == QStringLiteral("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            if (action == QStringLiteral("move")) {
                dialog->startEdit()->setTime(QTime(9, 30));
                dialog->endEdit()->setTime(QTime(17, 45));
            }
            dialog->okButton()->click();
        }
    });
    const auto range = clockRangePicker(&m_window, *m_texts);
    QCOMPARE(range.has_value(), answered);
    if (action == QStringLiteral("move")) {
        QCOMPARE(*range, (TimeRange{{9, 30}, {17, 45}}));
    } else if (range) {
        // Both ends start at the time of day the picker opened (a minute may turn meanwhile).
        QVERIFY(range->start == range->end);
        QVERIFY(qAbs(range->start.hour * 60 + range->start.minute - (now.hour() * 60 + now.minute())) <= 1);
    }
}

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
    QCOMPARE(focus.focusNode(QStringLiteral("مثلانام")), input.controller());
}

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
    const auto pop = panel.popCallback();
    QTest::ignoreMessage(QtDebugMsg, "No more routes to pop!");
    pop();
    QCOMPARE(panel.stack().depth(), 1);
    panel.stack().push(new QLabel(QStringLiteral("second")));
    panel.stack().push(new QLabel(QStringLiteral("third")));
    pop();
    QCOMPARE(panel.stack().depth(), 2);
    QCOMPARE(qobject_cast<QLabel *>(panel.stack().top())->text(), QStringLiteral("second"));
}

void TestSharedWidgets::copyButtonFollowsTheSelection() {
    CopyableSelectableText text(QStringLiteral("کد پیگیری: 12345 و سایت example.com"), true, false,
                                &m_window);
    text.resize(400, 60);
    text.show();
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    QVERIFY(text.copyButton());
    QVERIFY(text.copyButton()->isVisible());
    QCOMPARE(text.copyButton()->x(), 200); // side flag set: 200 in from the left edge
    text.copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), text.selected());
    QVERIFY(!text.copyButton()->isVisible());
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor); // a new selection shows it again
    text.setTextCursor(cursor);
    QVERIFY(text.copyButton()->isVisible());
    cursor.clearSelection(); // a collapsed selection hides it
    text.setTextCursor(cursor);
    QVERIFY(!text.copyButton()->isVisible());
}

void TestSharedWidgets::onlySafeLinksOpen() {
    CopyableSelectableText text(QStringLiteral("x"), false, false);
    QList<QUrl> opened;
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

void TestSharedWidgets::rows() {
    CategoryButton row(QStringLiteral("ساعات کاری"), QStringLiteral("ویرایش"), false, &m_window);
    QSignalSpy presses(&row, &QAbstractButton::clicked);
    row.show();
    QCOMPARE(row.height(), 43);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 20));
    QCOMPARE(presses.count(), 1);

    SwitchCategoryButton switchRow(QStringLiteral("حالت آفلاین"), QString(), false, true, &m_window);
    switchRow.resize(400, 43);
    switchRow.show();
    QSignalSpy values(&switchRow, &SwitchCategoryButton::valueChanged);
    QSignalSpy rowPresses(&switchRow, &QAbstractButton::clicked);
    QTest::mouseClick(switchRow.toggle(), Qt::LeftButton);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().first().toBool(), false);
    QCOMPARE(rowPresses.count(), 0);
    QTest::mouseClick(&switchRow, Qt::LeftButton, {}, QPoint(switchRow.width() - 5, 20));
    QCOMPARE(rowPresses.count(), 1);
    QCOMPARE(values.count(), 1);
}

void TestSharedWidgets::anOpenedScreenGivesTheFocusToItsField_data() {
    QTest::addColumn<bool>("chooseSecond");
    QTest::newRow("the first field") << false;
    QTest::newRow("the field the screen chose") << true;
}

void TestSharedWidgets::anOpenedScreenGivesTheFocusToItsField() {
    QFETCH(bool, chooseSecond);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *stack = new PageStack(new QLabel(QStringLiteral("inbox")), &window);
    layout->addWidget(stack);
    ScreenNavigator navigator(stack);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    auto *screen = new FieldsScreen(chooseSecond);
    navigator.open(screen);
    QTRY_VERIFY((chooseSecond ? screen->second : screen->first)->hasFocus());
}

void TestSharedWidgets::aPanelOpensWithTheKeyboardInItsField() {
    PanelDialog panel(&m_window, 300, QStringLiteral("title"), QStringLiteral("close"), false);
    auto *field = new QLineEdit(panel.card());
    panel.cardLayout()->addWidget(field);
    panel.open();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY(field->hasFocus()); // not the cross that comes first
    QVERIFY(panel.closeButton()->focusPolicy() & Qt::TabFocus);
    panel.reject();
}

void TestSharedWidgets::anAlertShowsEveryLineOfItsText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("scrolls");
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
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *body = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == message) body = label;
    QVERIFY(body);
    QTRY_VERIFY2(
        body->heightForWidth(body->width()) <= body->height(),
        qPrintable(QStringLiteral("%1 < %2").arg(body->height()).arg(body->heightForWidth(body->width()))));
    const QStringList clipped = test::clippedTexts(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    QVERIFY(m_window.rect().contains(dialog.cardArea()));
    QCOMPARE(dialog.findChild<QScrollArea *>()->verticalScrollBar()->isVisible(), scrolls);
    dialog.done(0);
}

// The link dialog shows its refusal only once a link was refused: the panel is then higher than its 150.
void TestSharedWidgets::aPanelGrowsByALineShownLater() {
    PanelDialog panel(&m_window, 150, QString(), QStringLiteral("close"), false);
    auto *line = new QLabel(m_texts->wiSettingsDeleteAlert().repeated(8), panel.card());
    line->setWordWrap(true);
    line->hide();
    panel.cardLayout()->addWidget(line);
    panel.open();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.card()->height(), 150);
    line->show();
    QTRY_VERIFY(line->isVisible() && line->heightForWidth(line->width()) <= line->height());
    QVERIFY(panel.card()->height() > 150);
    QCOMPARE(panel.card()->width(), PanelDialog::panelWidth(m_window.width()));
    QVERIFY(test::clippedTexts(&panel).isEmpty());
    panel.reject();
}

// Persian lines broken after a space are drawn shifted by it: without room at the sides the first letters
// of such lines were cut off at the card's left.
void TestSharedWidgets::anAlertKeepsPersianLinesInsideItsSides() {
    const QString aside =
        QStringLiteral("/home/maryam/.local/share/nuvaro/nuvaro.db.damaged-20270104-163302");
    AlertDialog dialog(&m_window, m_texts->storeDamagedTitle(), m_texts->storeDamagedMessage().arg(aside),
                       {m_texts->okButton()});
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *body = dialog.findChild<QLabel *>(QStringLiteral("alertMessage"));
    QVERIFY(body);
    QTRY_VERIFY(body->heightForWidth(body->width()) <= body->height());
    const QImage picture = body->grab().toImage();
    for (const int x : {0, picture.width() - 1}) {
        for (int y = 1; y < picture.height(); ++y)
            QVERIFY2(picture.pixel(x, y) == picture.pixel(x, 0),
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    dialog.done(0);
}

QTEST_MAIN(TestSharedWidgets)
#include "tst_shared_widgets.moc"
