#include "core/random_code.h"

#include <QRandomGenerator>

namespace nuvaro {
namespace {

constexpr char kAlphabet[] = "mqr75av9wbcijkl4utxyes8opzf36n1d2gh";
constexpr quint32 kAlphabetSize = sizeof(kAlphabet) - 1;

// Uniform in [0, bound): rejection sampling avoids the modulo bias of a plain remainder.
quint32 uniformBelow(quint32 bound) {
    const quint32 limit = UINT32_MAX - (UINT32_MAX % bound);
    quint32 value = 0;
    do {
        value = QRandomGenerator::system()->generate();
    } while (value >= limit);
    return value % bound;
}

} // namespace

QString generateCode(int length) {
    QString code;
    if (length <= 0) return code;
    code.reserve(length);
    for (int i = 0; i < length; ++i)
        code.append(QLatin1Char(kAlphabet[uniformBelow(kAlphabetSize)]));
    return code;
}

QString generateNumericCode(int length) {
    QString code;
    if (length <= 0) return code;
    code.reserve(length);
    for (int i = 0; i < length; ++i)
        code.append(QLatin1Char(static_cast<char>('0' + uniformBelow(10))));
    return code;
}

QString convertToString(const QList<int> &codes) {
    QString text;
    text.reserve(codes.size());
    for (int code : codes) {
        // Codes up to 0xFFFF are UTF-16 units, so a surrogate pair given as two codes joins up again.
        if (code >= 0 && code <= 0xFFFF) {
            text.append(QChar(static_cast<char16_t>(code)));
        } else {
            const auto point = static_cast<char32_t>(code);
            text.append(QString::fromUcs4(&point, 1));
        }
    }
    return text;
}

} // namespace nuvaro
