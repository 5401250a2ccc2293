/*
 * Reduces a link to its reset code by refusing it at the first part that differs from the expected
 * form, so callers get either a code that passed isPlainToken or nothing.
 */
#include "app/reset_link.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace nuvaro {

bool ResetLink::isPlainToken(const QString &code) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    return pattern.match(code).hasMatch();
}

std::optional<QString> ResetLink::codeFrom(const QString &link) {
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String(kScheme)) return std::nullopt;
    if (url.host() != QStringLiteral("reset") || !url.userInfo().isEmpty() || url.port() != -1 ||
        url.hasFragment())
        return std::nullopt;
    // Both "reset?rp=X" and "reset/?rp=X" pass.
    if (!url.path().isEmpty() && url.path() != QStringLiteral("/")) return std::nullopt;
    const QUrlQuery query(url);
    // Decoded before the token check, so "%41" counts as "A" and "%2F" is refused as "/".
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // A repeated rp makes two items and is refused.
    if (items.size() != 1 || items.first().first != QStringLiteral("rp")) return std::nullopt;
    const QString code = items.first().second;
    if (!isPlainToken(code)) return std::nullopt;
    return code;
}

} // namespace nuvaro
