#include "support/focus_walk.h"
#include "support/clipped_text.h"
#include "support/scene_walk.h"

#include "app/interface_state.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/screen_navigator.h"

#include "ui/utils/app_fonts.h"
#include "ui/utils/material_icon.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDebug>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

using namespace nuvaro;

namespace {

// The roles of the elements a keyboard or screen-reader user acts on.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::HotkeyField:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

// A cell that cannot be chosen (a heading across a grid, the empty end of its last row) is not acted on.
bool isFiller(QAccessible::Role role, const QAccessible::State &state) {
    const bool item =
        role == QAccessible::ListItem || role == QAccessible::TreeItem || role == QAccessible::Cell;
    return item && !state.selectable && !state.focusable;
}

// Every text of a text set: an English text may be a word that also names a glyph ("cancel").
QSet<QString> textsOf(const QString &language) {
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    QSet<QString> all;
#define NUVARO_COLLECT_TEXT(name) all.insert(texts->name());
    NUVARO_TEXT_KEYS(NUVARO_COLLECT_TEXT)
#undef NUVARO_COLLECT_TEXT
    return all;
}

// A glyph's name is wrong wherever it is said, unless the same word is a text of the screen or what the
// element shows in letters.
bool readsAGlyph(QAccessibleInterface *element, const QString &name, const QSet<QString> &texts) {
    if (!isMaterialIconName(name) || texts.contains(name)) return false;
    const auto *widget = qobject_cast<QWidget *>(element->object());
    return !(widget && widget->property("text").toString() == name &&
             widget->font().family() != AppFonts::iconFamily());
}

// What a failure says about an element: where it is, its role, its class and its name.
QString describe(QAccessibleInterface *element, const QString &where) {
    const QObject *object = element->object();
    return QStringLiteral("%1: role 0x%2 %3 \"%4\"")
        .arg(where, QString::number(int(element->role()), 16),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(item)"),
             element->text(QAccessible::Name));
}

// Hands every element of an accessibility subtree that is on screen to the check.
void visitShown(QAccessibleInterface *element, const std::function<void(QAccessibleInterface *)> &check,
                int depth = 0) {
    if (element == nullptr || !element->isValid() || depth > 64 || element->state().invisible) return;
    check(element);
    for (int i = 0; i < element->childCount(); ++i)
        visitShown(element->child(i), check, depth + 1);
}

// A screen reader would announce it wrongly: a control without a name, or anything named by a ligature.
std::optional<QString> namingProblem(QAccessibleInterface *element, const QSet<QString> &texts) {
    const QAccessible::State state = element->state();
    const QString name = element->text(QAccessible::Name);
    if (readsAGlyph(element, name, texts)) return QStringLiteral("is read as its glyph's name");
    if (isInteractive(element->role()) && !state.disabled && name.trimmed().isEmpty() &&
        !isFiller(element->role(), state))
        return QStringLiteral("has no name");
    return std::nullopt;
}

// A control the keyboard cannot reach: Tab skips it, and it lends its focus to nothing Tab stops at. The
// buttons inside a line edit are left out: the field itself is reached and edited from the keyboard.
bool unreachableByTab(QAccessibleInterface *element) {
    const auto *widget = qobject_cast<QWidget *>(element->object());
    if (!widget || !isInteractive(element->role()) || element->state().disabled) return false;
    if (qobject_cast<const QLineEdit *>(widget->parentWidget())) return false;
    const auto tabbable = [](const QWidget *w) { return w && (w->focusPolicy() & Qt::TabFocus); };
    return !tabbable(widget) && !tabbable(widget->focusProxy());
}

// Walks every scene with the accessibility layer on and lists what the check finds, one line each.
QStringList problemsInEveryScene(
    const std::function<std::optional<QString>(QAccessibleInterface *, const QString &language)> &check) {
    QAccessible::setActive(true);
    QStringList problems;
    test::walkScenes([&](const Scene &scene, QWidget *shown, const QString &language) {
        const QString where = scene.name + QLatin1Char(' ') + language;
        visitShown(QAccessible::queryAccessibleInterface(shown), [&](QAccessibleInterface *element) {
            if (const auto problem = check(element, language))
                problems << describe(element, where) + QLatin1Char(' ') + *problem;
        });
    });
    QAccessible::setActive(false);
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    return problems;
}

} // namespace

// Checks that hold for every screen and dialog as the gallery shows them, in both languages.
class TestGalleryScenes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::load(); }
    void everySceneBuildsInBothLanguages();
    void everyControlHasAName();
    void everyControlIsReachableByTab();
    void everyFieldKeepsTheFocusItWasGiven();
    void aFormOverTheInboxTakesTheKeyboardAndGivesItBack_data();
    void aFormOverTheInboxTakesTheKeyboardAndGivesItBack();
    void noLabelIsClipped();
};

namespace {

// A screen as the window's navigator opens it over the inbox.
class OpenedScreen : public QWidget {
    Q_OBJECT
public:
    explicit OpenedScreen(QWidget *content) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        content->show();
    }
Q_SIGNALS:
    void closeRequested();
};

} // namespace

void TestGalleryScenes::everySceneBuildsInBothLanguages() {
    QSet<QString> seen[2];
    test::walkScenes([&](const Scene &scene, QWidget *shown, const QString &language) {
        QVERIFY2(shown != nullptr, qPrintable(scene.name));
        QVERIFY2(shown->isVisible(), qPrintable(scene.name + QLatin1Char(' ') + language));
        seen[language == QLatin1String("fa") ? 0 : 1].insert(scene.name);
    });
    QVERIFY(seen[0].size() > 50);
    QCOMPARE(seen[0], seen[1]);
}

void TestGalleryScenes::everyControlHasAName() {
    // Without the icon face every ligature would pass as a word.
    QVERIFY(isMaterialIconName(QStringLiteral("lightbulb")));
    QVERIFY(isMaterialIconName(QStringLiteral("chevron_right")));
    QVERIFY(!isMaterialIconName(QStringLiteral("video")));
    QVERIFY(!isMaterialIconName(QStringLiteral("Main page")));
    const QHash<QString, QSet<QString>> texts{{QStringLiteral("fa"), textsOf(QStringLiteral("fa"))},
                                              {QStringLiteral("en"), textsOf(QStringLiteral("en"))}};
    const QStringList problems =
        problemsInEveryScene([&](QAccessibleInterface *element, const QString &language) {
            return namingProblem(element, texts[language]);
        });
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 elements, listed above").arg(problems.size())));
}

void TestGalleryScenes::everyControlIsReachableByTab() {
    const QStringList problems = problemsInEveryScene([](QAccessibleInterface *element, const QString &) {
        return unreachableByTab(element) ? std::optional<QString>(QStringLiteral("is not reached by Tab"))
                                         : std::nullopt;
    });
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 controls, listed above").arg(problems.size())));
}

// Wherever the user clicks or tabs into a field, the keyboard stays there and the next letter lands in it:
// every field of every screen and dialog, in both languages. Clicked from the field before it, and clicked
// from the inbox's reply field of the same window, which the registry holds as the input to go back to.
void TestGalleryScenes::everyFieldKeepsTheFocusItWasGiven() {
    QStringList escapes;
    QSet<QString> withFields;
    InterfaceState wide;
    test::walkScenes([&](const Scene &scene, QWidget *shown, const QString &language) {
        QApplication::setActiveWindow(shown->window());
        const QList<QWidget *> fields = test::textFieldsOf(shown);
        if (!fields.isEmpty()) withFields.insert(scene.name);
        const auto note = [&](const QString &escape) {
            if (!escape.isEmpty())
                escapes.append(scene.name + u' ' + language + QStringLiteral(": ") + escape);
        };
        for (QWidget *field : fields) {
            note(test::clickAndType(field));
            note(test::tabAndType(field));
        }
        // A registered input of the same window (a dialog is a window of its own) the registry holds as
        // the one to go back to.
        QWidget *window = shown->window();
        FocusRegistry inbox(wide);
        QPlainTextEdit reply(window);
        reply.setGeometry(window->width() - 10, window->height() - 10, 10, 10);
        reply.show();
        inbox.setGlobalFocous(&reply, QStringLiteral("userInputMessage"));
        for (QWidget *field : fields) {
            reply.setFocus(Qt::MouseFocusReason);
            test::settle();
            note(test::clickAndType(field));
        }
    });
    QVERIFY2(escapes.isEmpty(), qPrintable(escapes.join(u'\n')));
    // The walk reached the forms: a field of each kind of screen that has one.
    for (const char *name : {"details-edit",  "departments-editor",   "offline-mode-field-editor",
                             "hook-maker",    "condition-maker",      "menu-maker-group",
                             "bot-config",    "help-category-dialog", "article-text-dialog",
                             "mail-stored",   "add-operator-mail",    "quick-reply-form",
                             "group-message", "dialog-flow-editor",   "profile",
                             "info-loaded",   "chat-messages",        "sign-in",
                             "details-color", "clock-range-picker"})
        QVERIFY2(withFields.contains(QString::fromLatin1(name)), name);
}

void TestGalleryScenes::aFormOverTheInboxTakesTheKeyboardAndGivesItBack_data() {
    QTest::addColumn<QString>("scene");
    for (const char *name :
         {"details-edit", "departments-editor", "start-conv-new-field", "offline-mode-field-editor",
          "hook-maker", "condition-maker", "menu-item-link", "bot-config", "help-category-dialog",
          "article-text-dialog", "mail-stored", "add-operator-password", "quick-reply-form", "group-message",
          "dialog-flow-editor", "profile"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The operator types a reply in the inbox, opens a form over it (a screen or a dialog), types into each of
// its fields in turn, and leaves it: the letters went where they were typed, and the keyboard is back in
// the reply.
void TestGalleryScenes::aFormOverTheInboxTakesTheKeyboardAndGivesItBack() {
    QFETCH(QString, scene);
    InterfaceState wide;
    int walked = 0;
    test::walkScenes(
        [&](const Scene &built, QWidget *shown, const QString &language) {
            if (built.name != scene) return;
            ++walked;
            QWidget window;
            auto *layout = new QVBoxLayout(&window);
            auto *inbox = new QWidget;
            auto *inboxLayout = new QVBoxLayout(inbox);
            // The reply sits among other things the keyboard reaches, as in the inbox.
            inboxLayout->addWidget(new QPushButton(QStringLiteral("menu"), inbox));
            auto *reply = new QPlainTextEdit(inbox);
            inboxLayout->addWidget(reply);
            inboxLayout->addWidget(new QPushButton(QStringLiteral("send"), inbox));
            auto *stack = new PageStack(inbox, &window);
            layout->addWidget(stack);
            ScreenNavigator navigator(stack);
            FocusRegistry registry(wide);
            registry.setGlobalFocous(reply, QStringLiteral("userInputMessage"));
            window.resize(built.size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QApplication::setActiveWindow(&window);
            reply->setFocus(Qt::MouseFocusReason);
            test::settle();
            // The walk deletes what it built: the built widget goes back to it whatever happens here.
            const struct GiveBack {
                QWidget *shown, *home;
                bool modal;
                ~GiveBack() { shown->setParent(home, modal ? shown->windowFlags() : Qt::WindowFlags()); }
            } giveBack{shown, shown->parentWidget(), built.modal};
            OpenedScreen *screen = nullptr;
            if (built.modal) {
                shown->setParent(&window, shown->windowFlags());
                shown->show();
                QVERIFY(QTest::qWaitForWindowExposed(shown));
                QApplication::setActiveWindow(shown);
            } else {
                screen = new OpenedScreen(shown);
                navigator.open(screen);
            }
            test::settle();
            const QString where = scene + u' ' + language + QStringLiteral(": ");
            QVERIFY2(shown->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(where + test::describe(QApplication::focusWidget())));
            const QList<QWidget *> fields = test::textFieldsOf(shown);
            QVERIFY2(!fields.isEmpty(), qPrintable(where));
            for (QWidget *field : fields) {
                const QString escape = test::clickAndType(field);
                QVERIFY2(escape.isEmpty(), qPrintable(where + escape));
            }
            if (built.modal) {
                shown->hide();
                QApplication::setActiveWindow(&window);
            } else {
                navigator.close(screen);
                shown->setParent(giveBack.home);
            }
            test::settle();
            QVERIFY2(reply->hasFocus(), qPrintable(where + test::describe(QApplication::focusWidget())));
            QVERIFY(reply->toPlainText().isEmpty());
        },
        scene);
    QCOMPARE(walked, 2);
}

// Every text of every scene shows whole: a wrapped label is as high as its lines at its width, a one-line
// label or a button as wide and high as its text, unless it ends with an ellipsis on purpose.
void TestGalleryScenes::noLabelIsClipped() {
    QStringList clipped;
    test::walkScenes([&](const Scene &scene, QWidget *shown, const QString &language) {
        for (const QString &text : test::clippedTexts(shown))
            clipped.append(scene.name + QLatin1Char(' ') + language + QStringLiteral(": ") + text);
    });
    for (const QString &line : clipped)
        qWarning().noquote() << line;
    QVERIFY2(
        clipped.isEmpty(),
        qPrintable(
            QStringLiteral("%1 clipped texts, the first: %2").arg(clipped.size()).arg(clipped.value(0))));
}

QTEST_MAIN(TestGalleryScenes)
#include "tst_gallery_scenes.moc"
