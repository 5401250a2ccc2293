/*
 * Finds addresses in running text and decides which of them may be opened. detectLinks cuts the
 * text with one shared pattern and returns spans of it with a label to show, whatever scheme an
 * address has. The gate is safeLinkTarget, which turns a raw address into a URL or refuses it;
 * safeWebPageTarget narrows that to web pages. isWebLink stands apart and parses its input without
 * completing it.
 */
#include "core/link_text.h"

#include "core/bidi_text.h"

#include <QRegularExpression>

namespace nuvaro {
namespace {

// Alternatives are tried in order at each position, so mail comes first: otherwise the dotted part
// before an @ could be taken as a loose host. The lookbehind keeps a loose match from starting
// inside a word or after an @.
const QRegularExpression &linkPattern() {
    // A mail address, or an address with a scheme, or a loose "host.tld/path" address.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<mail>[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+))"
                       R"(|(?<web>(?:[A-Za-z][A-Za-z0-9+.-]*://|www\.)[^\s<>"]+))"
                       R"(|(?<loose>(?<![@\w.-])(?:[A-Za-z0-9-]+\.)+[A-Za-z]{2,}(?::\d+)?(?:/[^\s<>"]*)?))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString withoutScheme(QString address) {
    const qsizetype scheme = address.indexOf(QStringLiteral("://"));
    if (scheme > 0) address.remove(0, scheme + 3);
    if (address.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) address.remove(0, 4);
    return address;
}

} // namespace

QList<LinkSpan> detectLinks(const QString &text) {
    QList<LinkSpan> spans;
    auto matches = linkPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString raw = match.captured(0);
        while (raw.endsWith(u'.') || raw.endsWith(u',') || raw.endsWith(u')') || raw.endsWith(u'!') ||
               raw.endsWith(u'?'))
            raw.chop(1);
        if (raw.isEmpty()) continue;
        const bool mail = !match.captured(QStringLiteral("mail")).isEmpty();
        // The label is what the link opens, in the order it is written.
        const QString display = neutralizeBidiControls(mail ? raw : withoutScheme(raw));
        // Only the end was trimmed, so the match start still holds and start with length selects
        // exactly raw in the text.
        spans.append({match.capturedStart(0), raw.size(), raw, display});
    }
    return spans;
}

std::optional<QUrl> safeLinkTarget(const QString &raw) {
    const QString trimmed = neutralizeBidiControls(raw).trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    static const QRegularExpression schemePattern(QStringLiteral(R"(^([A-Za-z][A-Za-z0-9+.-]*):)"));
    static const QRegularExpression mailPattern(QStringLiteral(R"(^[^\s@/:]+@[^\s@/:]+\.[^\s@/:]+$)"));
    QUrl url;
    // A host with a port also looks like a scheme: host.tld:8080 matches up to the colon, but its
    // dot sends it on to the https branch, while localhost:8080 has no dot and is refused.
    const auto scheme = schemePattern.match(trimmed);
    // The mail pattern allows no colon, so an address that already begins with mailto: is not
    // given the prefix twice.
    if (mailPattern.match(trimmed).hasMatch())
        url = QUrl(QStringLiteral("mailto:") + trimmed, QUrl::StrictMode);
    else if (scheme.hasMatch() && trimmed.mid(scheme.capturedLength(0)).startsWith(QStringLiteral("//")))
        url = QUrl(trimmed, QUrl::StrictMode);
    else if (scheme.hasMatch() &&
             scheme.captured(1).compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0)
        url = QUrl(trimmed, QUrl::StrictMode);
    else if (scheme.hasMatch() && !trimmed.contains(u'.'))
        return std::nullopt; // "javascript:", "file:" and the like
    else
        url = QUrl(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    const QString lower = url.scheme().toLower();
    if (!url.isValid() || (lower != QStringLiteral("http") && lower != QStringLiteral("https") &&
                           lower != QStringLiteral("mailto")))
        return std::nullopt;
    if (lower != QStringLiteral("mailto") && url.host().isEmpty()) return std::nullopt;
    return url;
}

std::optional<QUrl> safeWebPageTarget(const QString &raw) {
    auto target = safeLinkTarget(raw);
    if (!target || target->scheme().compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return target;
}

bool isWebLink(const QString &text) {
    // No scheme is added here, so a bare host fails the scheme test.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace nuvaro
