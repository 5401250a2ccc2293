/*
 * Folds Persian and Arabic-Indic digits to Latin ones, then reads a signed 64-bit integer by
 * stripping sign and prefix and checking the magnitude apart from the sign.
 */
#include "core/integer_text.h"

namespace nuvaro {

QString latinDigits(const QString &text) {
    QString latin = text;
    for (QChar &c : latin) {
        const char16_t code = c.unicode();
        // The offset from the block's zero is the digit's value: U+06F7 is 7 past U+06F0 and
        // becomes "7".
        if (code >= u'\u06F0' && code <= u'\u06F9')
            c = QChar(u'0' + (code - u'\u06F0'));
        else if (code >= u'\u0660' && code <= u'\u0669')
            c = QChar(u'0' + (code - u'\u0660'));
    }
    return latin;
}

std::optional<qint64> parseInteger(const QString &text) {
    QString body = latinDigits(text).trimmed();
    bool negative = false;
    if (body.startsWith(u'+') || body.startsWith(u'-')) {
        negative = body.front() == u'-';
        body.remove(0, 1);
    }
    int base = 10;
    if (body.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        body.remove(0, 2);
    }
    // QString::toULongLong would accept its own prefixes and white space; the body must be bare digits.
    if (body.isEmpty()) return std::nullopt;
    // Rejects a second sign or inner space too: "+-5" arrives here as "-5" and gives none.
    for (QChar c : body) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool hexLetter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit && !(base == 16 && hexLetter)) return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = body.toULongLong(&ok, base);
    if (!ok) return std::nullopt;
    constexpr qulonglong kMaxPositive = static_cast<qulonglong>(std::numeric_limits<qint64>::max());
    if (negative) {
        // The negative side reaches one further: 9223372036854775808 is accepted after "-" but not
        // without it. Subtracting in unsigned arithmetic avoids overflowing a signed value.
        if (magnitude > kMaxPositive + 1) return std::nullopt;
        return static_cast<qint64>(0 - magnitude);
    }
    if (magnitude > kMaxPositive) return std::nullopt;
    return static_cast<qint64>(magnitude);
}

} // namespace nuvaro
