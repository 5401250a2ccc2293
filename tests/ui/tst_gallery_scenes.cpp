#include "support/clipped_text.h"
#include "support/scene_walk.h"

#include "ui/utils/app_fonts.h"

#include <QDebug>
#include <QSet>
#include <QTest>

using namespace nuvaro;

// Checks that hold for every screen and dialog as the gallery shows them, in both languages.
class TestGalleryScenes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::load(); }
    void everySceneBuildsInBothLanguages();
    void noLabelIsClipped();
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
