#include "support/scene_walk.h"

#include "ui/utils/app_fonts.h"

#include <QSet>
#include <QTest>

using namespace nuvaro;

// Checks that hold for every screen and dialog as the gallery shows them, in both languages.
class TestGalleryScenes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::load(); }
    void everySceneBuildsInBothLanguages();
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

QTEST_MAIN(TestGalleryScenes)
#include "tst_gallery_scenes.moc"
