#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace nuvaro {

// The data of a "FILE" message: {"name", "url", "size"}.
struct FileMessage {
    QString name;
    QString url;
    QString size; // bytes, as the message carries them

    // None when the data is not such an object: the message is then shown as its plain text.
    static std::optional<FileMessage> read(const QString &data);

    // The part of the name after its last "." in lower case, or "unknown" when the name has none.
    QString extension() const;
    bool isPicture() const;
};

// Where pictures and recordings of messages may be loaded from: the service's own hosts, over https (a
// plain-web address of those hosts is upgraded). Any other address gives an invalid URL and is not loaded.
// A service configured over plain http (a local test service) keeps its own scheme for its own host.
QUrl trustedMediaAddress(const QString &address, const QUrl &serviceBase, const QString &fileHost);

// The service's download page for a stored file.
QUrl downloaderAddress(const QUrl &serviceBase, const QString &fileUrl);

} // namespace nuvaro
