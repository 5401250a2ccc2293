#include "core/l10n/app_localizations.h"

#include <QTest>

using namespace nuvaro;

class TestLocalizations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenByLanguageCode();
    void unitsStayWithTheirNumbers();
};

void TestLocalizations::chosenByLanguageCode() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    QCOMPARE(persian->localeName(), QStringLiteral("fa"));
    QVERIFY(persian->isRightToLeft());
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    QCOMPARE(english->localeName(), QStringLiteral("en"));
    QVERIFY(!english->isRightToLeft());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             AppLocalizations::lookupAppLocalizations(QStringLiteral("de")));
}

// In a Persian line "8 MB" is one left-to-right run: the number is not parted from its unit.
void TestLocalizations::unitsStayWithTheirNumbers() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    QCOMPARE(persian->walUploadValue().arg(8),
             QStringLiteral("تا ") + QChar(0x2066) + QStringLiteral("8 MB") + QChar(0x2069));
}

QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
