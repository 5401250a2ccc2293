/*
 * Turns a file message's JSON into a FileMessage and decides which addresses media may be loaded
 * from. Reading does not vet the url; FileWidget passes it through trustedMediaAddress before
 * asking for a picture. Both report a refusal by value, as an empty optional or an invalid QUrl,
 * so callers have to test the result.
 */
#include "ui/home/chat_screen/file_message.h"

#include "core/bidi_text.h"
#include "core/service_address.h"

#include "data/json.h"

namespace nuvaro {
namespace {

// A number is taken as its JSON text, so a size of 2048 and one of "2048" read the same; a missing
// member or another type gives an empty string.
QString memberText(const Json &object, const char *name) {
    const auto found = object.find(name);
    if (found == object.end()) return QString();
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    if (found->is_number()) return QString::fromStdString(found->dump());
    return QString();
}

} // namespace

std::optional<FileMessage> FileMessage::read(const QString &data) {
    // With exceptions off, broken JSON yields a discarded value, which is no object and so ends in
    // the same empty result.
    const Json parsed = Json::parse(data.toStdString(), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("url")) return std::nullopt;
    FileMessage file{neutralizeBidiControls(memberText(parsed, "name")), memberText(parsed, "url"),
                     memberText(parsed, "size")};
    if (file.url.isEmpty()) return std::nullopt;
    return file;
}

QString FileMessage::extension() const {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringLiteral("unknown") : name.mid(dot + 1).toLower();
}

bool FileMessage::isPicture() const {
    const QString kind = extension();
    return kind == QStringLiteral("png") || kind == QStringLiteral("jpeg") || kind == QStringLiteral("jpg");
}

QUrl trustedMediaAddress(const QString &address, const QUrl &serviceBase, const QString &fileHost) {
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return QUrl();
    const QString host = url.host().toLower();
    // The port counts only for the service's own host and is compared as written, -1 standing for
    // none given.
    const bool serviceHost = host == serviceBase.host().toLower() && url.port() == serviceBase.port();
    const bool storageHost = !fileHost.isEmpty() && host == fileHost.toLower();
    if (!serviceHost && !storageHost) return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("https")) return url;
    if (scheme != QStringLiteral("http")) return QUrl();
    if (serviceHost && serviceBase.scheme() == QStringLiteral("http")) return url;
    url.setScheme(QStringLiteral("https"));
    // Port 80 belongs to plain http; -1 lets https use its default. Another explicit port is kept.
    if (url.port() == 80) url.setPort(-1);
    return url;
}

QUrl downloaderAddress(const QUrl &serviceBase, const QString &fileUrl) {
    const QString last = fileUrl.section(u'/', -1);
    return QUrl(serviceAddress(serviceBase, QStringLiteral("/php/util/downloader.php?file=")) +
                    QString::fromLatin1(QUrl::toPercentEncoding(last)),
                QUrl::StrictMode);
}

} // namespace nuvaro
