#include "core/jalali_date.h"
#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "core/relative_time.h"
#include "data/invoice.h"
#include "ui/app_settings/sound_row.h"
#include "ui/home/chat_screen/message_list_tabeling.h"
#include "ui/home/conv_screen/conversation_preview.h"
#include "ui/wallet/plan_values.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace nuvaro;

namespace {

using NamedTexts = std::vector<std::pair<QString, QString>>;

// Letters, marks and presentation forms of the Arabic script. Marks such as U+064E belong to no script
// of their own (Qt calls them inherited), so the blocks are named as well as the script.
bool isArabicScript(QChar c) {
    const char16_t u = c.unicode();
    return c.script() == QChar::Script_Arabic || (u >= 0x0600 && u <= 0x06FF) ||
           (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF) || (u >= 0xFB50 && u <= 0xFDFF) ||
           (u >= 0xFE70 && u <= 0xFEFF);
}

bool hasArabicScript(const QString &text) {
    return std::any_of(text.begin(), text.end(), isArabicScript);
}

bool hasLatinLetters(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Latin; });
}

// Every text of a set, the ones with places filled with a sample, as a screen would show them.
NamedTexts everyText(const AppLocalizations &texts) {
    NamedTexts all;
#define NUVARO_COLLECT_TEXT(name) all.emplace_back(QStringLiteral(#name), texts.name());
    NUVARO_TEXT_KEYS(NUVARO_COLLECT_TEXT)
#undef NUVARO_COLLECT_TEXT
    for (auto &[name, text] : all) {
        for (int place = 1; place <= 3; ++place)
            text.replace(QStringLiteral("%") + QString::number(place), QString::number(6 + place));
    }
    return all;
}

// What the formatting helpers make of sample values in a set.
NamedTexts formatted(const AppLocalizations &texts) {
    constexpr qint64 kMinute = 60 * 1000;
    constexpr qint64 kNow = 1'700'000'000'000;
    NamedTexts all;
    for (const qint64 ago :
         {qint64(0), kMinute, 16 * kMinute, 60 * kMinute, 5 * 60 * kMinute, 24 * 60 * kMinute,
          3 * 24 * 60 * kMinute, 40 * 24 * 60 * kMinute, 400 * 24 * 60 * kMinute}) {
        all.emplace_back(QStringLiteral("timeAgo %1").arg(ago), timeAgo(texts, kNow - ago, kNow));
        all.emplace_back(QStringLiteral("timeAgoFull %1").arg(ago), timeAgoFull(texts, kNow - ago, kNow));
    }
    for (const qint64 amount : {qint64(999), qint64(16'000), qint64(1'250'000), qint64(2'000'500)})
        all.emplace_back(QStringLiteral("priceToWords %1").arg(amount), priceToWords(texts, amount));
    for (int month = 1; month <= 12; ++month) {
        const QDate day = fromJalali({1403, month, 5});
        all.emplace_back(QStringLiteral("dayLabelText %1").arg(month), dayLabelText(texts, day));
        all.emplace_back(QStringLiteral("timeStringToPersianDateFullString %1").arg(month),
                         timeStringToPersianDateFullString(
                             texts, day.startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    }
    Invoice plan;
    plan.conversations = 400;
    plan.archive = 3;
    plan.upload = 4;
    const PlanValues values = planValues(plan, texts);
    for (const QString &value : {values.conversations, values.archive, values.upload, values.operators})
        all.emplace_back(QStringLiteral("planValues"), value);
    for (const int sound : {0, 9, 25, SoundRow::kSilent})
        all.emplace_back(QStringLiteral("soundName %1").arg(sound), SoundRow::soundName(sound, texts));
    for (const QString &last : {QStringLiteral("a.jpg"), QStringLiteral("/voices/1.m4a"),
                                QStringLiteral("https://files.test/a.pdf")})
        all.emplace_back(QStringLiteral("conversationPreview ") + last,
                         conversationPreview(last, QStringLiteral("files.test"), texts));
    all.emplace_back(QStringLiteral("conversationPreview none"),
                     conversationPreview(std::nullopt, QStringLiteral("files.test"), texts));
    return all;
}

} // namespace

class TestLocalizations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenByLanguageCode();
    void englishHasNoPersian();
    void persianHasNoStrayEnglish();
    void unitsStayWithTheirNumbers();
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

void TestLocalizations::englishHasNoPersian() {
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    NamedTexts all = everyText(*english);
    const NamedTexts made = formatted(*english);
    all.insert(all.end(), made.begin(), made.end());
    QStringList persian;
    for (const auto &[name, text] : all) {
        if (hasArabicScript(text)) persian.append(name + QStringLiteral(": ") + text);
    }
    QVERIFY2(persian.isEmpty(), qPrintable(persian.join(u'\n')));
    // The walk reached the texts and the helpers.
    QVERIFY(all.size() > 600);
}

// A Persian screen may show a Latin name, an address or a code, but no English word where Persian has one.
void TestLocalizations::persianHasNoStrayEnglish() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    const NamedTexts farsi = everyText(*persian);
    const NamedTexts latin = everyText(*english);
    // Texts that are the same in both sets on purpose: an event name written into the data.
    const QStringList sameOnPurpose = {QStringLiteral("menuEventHint")};
    QStringList stray;
    for (std::size_t at = 0; at < farsi.size(); ++at) {
        const auto &[name, text] = farsi[at];
        if (sameOnPurpose.contains(name) || !hasLatinLetters(text) || hasArabicScript(text)) continue;
        if (text == latin[at].second) stray.append(name + QStringLiteral(": ") + text);
    }
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u'\n')));
}

// In a Persian line "8 MB" is one left-to-right run: the number is not parted from its unit.
void TestLocalizations::unitsStayWithTheirNumbers() {
    const auto persian = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    QCOMPARE(persian->walUploadValue().arg(8),
             QStringLiteral("تا ") + QChar(0x2066) + QStringLiteral("8 MB") + QChar(0x2069));
}

QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
