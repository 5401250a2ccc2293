#include "core/bidi_text.h"

#include <QList>

#include <algorithm>

namespace nuvaro {
namespace {

constexpr char16_t kLri = 0x2066;
constexpr char16_t kRli = 0x2067;
constexpr char16_t kFsi = 0x2068;
constexpr char16_t kPdi = 0x2069;

bool isBidiControl(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= kLri && code <= kPdi);
}

// An empty run needs no isolate: a lone pair would only be two invisible characters to copy along.
QString isolated(char16_t opening, const QString &text) {
    if (text.isEmpty()) return text;
    return QChar(opening) + text + QChar(kPdi);
}

} // namespace

QString neutralizeBidiControls(const QString &text) {
    if (std::none_of(text.cbegin(), text.cend(), isBidiControl)) return text;
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!isBidiControl(c)) shown.append(c);
    }
    return shown;
}

QString isolateLtr(const QString &text) {
    return isolated(kLri, text);
}

QString isolateRtl(const QString &text) {
    return isolated(kRli, text);
}

QString isolateFirstStrong(const QString &text) {
    return isolated(kFsi, text);
}

QString isolateFirstStrongIn(Qt::LayoutDirection line, const QString &text) {
    if (text.isEmpty()) return text;
    const QChar mark(line == Qt::RightToLeft ? char16_t(0x200F) : char16_t(0x200E));
    return mark + isolateFirstStrong(text);
}

std::optional<Qt::LayoutDirection> firstStrongDirection(const QString &text) {
    int depth = 0;
    // By code point: an emoji before the words is a surrogate pair, which has no direction of its own.
    for (const uint code : text.toUcs4()) {
        if (code == kLri || code == kRli || code == kFsi) {
            ++depth;
            continue;
        }
        if (code == kPdi) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth > 0) continue;
        switch (QChar::direction(code)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace nuvaro
