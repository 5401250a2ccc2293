/*
 * Turns prices, counts and byte sizes into short display text. The functions keep no changing
 * state between calls; only the price takes its wording from the localized texts, while the size
 * units are fixed. A size given as text is parsed first and then takes the numeric path.
 */
#include "core/number_format.h"

#include "core/integer_text.h"
#include "core/l10n/app_localizations.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace nuvaro {

QString priceToWords(const AppLocalizations &texts, qint64 amount) {
    if (amount < 1000) return texts.priceTomans().arg(amount);
    if (amount < 1000000) return texts.priceThousandTomans().arg(amount / 1000);
    const QString millions = QString::number(amount / 1000000);
    // The rest below a thousand is dropped, not rounded: 1250999 gives 1 million and 250 thousand.
    const qint64 thousands = (amount % 1000000) / 1000;
    if (thousands > 0) return texts.priceMillionThousandTomans().arg(millions, QString::number(thousands));
    return texts.priceMillionTomans().arg(millions);
}

// Pads a single digit to two places, so 7 becomes "07"; "-5" already has two characters and stays.
QString intFormat(qint64 n) {
    const QString text = QString::number(n);
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}

QString wholeOrRealText(double value) {
    // The bound keeps the cast to qint64 in range; infinities and NaN fall through to the general
    // form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString getFileSizeString(qint64 bytes) {
    static const std::array<QString, 5> units = {QStringLiteral(" b"), QStringLiteral(" kb"),
                                                 QStringLiteral(" mb"), QStringLiteral(" gb"),
                                                 QStringLiteral(" tb")};
    if (bytes <= 0) return QStringLiteral("0 b");
    // Integer steps rather than logarithms: exact at the unit boundaries, and the last unit absorbs the rest.
    std::size_t unit = 0;
    qint64 divisor = 1;
    while (unit + 1 < units.size() && bytes / divisor >= 1024) {
        divisor *= 1024;
        ++unit;
    }
    // Rounded to a whole number: 1536 bytes stop at divisor 1024, and 1.5 becomes "2 kb".
    const auto rounded = std::llround(static_cast<double>(bytes) / static_cast<double>(divisor));
    return QString::number(rounded) + units[unit];
}

QString getFileSizeString(const QString &bytes) {
    const auto value = parseInteger(bytes);
    return getFileSizeString(value.value_or(0));
}

} // namespace nuvaro
