/*
 * Checks that a language code picks the matching localization, with its name and its writing
 * direction.
 */
#include "core/l10n/app_localizations.h"

#include <QTest>

using namespace nuvaro;

class TestLocalizations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenByLanguageCode();
};

void TestLocalizations::chosenByLanguageCode() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    QCOMPARE(persian->localeName(), QStringLiteral("fa"));
    QVERIFY(persian->isRightToLeft());
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    QCOMPARE(english->localeName(), QStringLiteral("en"));
    QVERIFY(!english->isRightToLeft());
    // An unknown code throws instead of falling back to another language, so a caller must pass a
    // supported code or catch the exception.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             AppLocalizations::lookupAppLocalizations(QStringLiteral("de")));
}

QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
