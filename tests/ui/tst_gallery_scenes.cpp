#include "support/focus_walk.h"
#include "support/scene_walk.h"

#include "app/interface_state.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/screen_navigator.h"

#include "ui/utils/app_fonts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using namespace nuvaro;

// Checks that hold for every screen and dialog as the gallery shows them, in both languages.
class TestGalleryScenes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::load(); }
    void everySceneBuildsInBothLanguages();
    void everyFieldKeepsTheFocusItWasGiven();
    void aFormOverTheInboxTakesTheKeyboardAndGivesItBack_data();
    void aFormOverTheInboxTakesTheKeyboardAndGivesItBack();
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

QTEST_MAIN(TestGalleryScenes)
#include "tst_gallery_scenes.moc"
