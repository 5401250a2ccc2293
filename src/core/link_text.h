#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace nuvaro {

// A web or mail address found in a text.
struct LinkSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    QString raw;     // as written
    QString display; // without its scheme and a leading "www."
};

// Finds web addresses (with or without a scheme) and mail addresses; a trailing full stop stays outside.
QList<LinkSpan> detectLinks(const QString &text);

// Where activating a detected address may lead. The text comes from visitors, so only http, https and
// mailto open; an address without a scheme opens as https and a mail address as mailto.
std::optional<QUrl> safeLinkTarget(const QString &raw);

// The same for a web page a visitor was on: only http and https, an address without a scheme as https.
std::optional<QUrl> safeWebPageTarget(const QString &raw);

// Whether a link an operator typed may be given to visitors: an http or https address with a host.
bool isWebLink(const QString &text);

} // namespace nuvaro
