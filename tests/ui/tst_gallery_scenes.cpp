#include "support/focus_walk.h"
#include "support/scene_walk.h"

#include "app/interface_state.h"

#include "ui/utils/app_fonts.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

using namespace nuvaro;

// Checks that hold for every screen and dialog as the gallery shows them, in both languages.
class TestGalleryScenes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::load(); }
    void everySceneBuildsInBothLanguages();
    void everyFieldKeepsTheFocusItWasGiven();
};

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

QTEST_MAIN(TestGalleryScenes)
#include "tst_gallery_scenes.moc"
