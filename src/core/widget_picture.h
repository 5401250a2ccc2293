#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvaro {

// The picture names every widget or operator without one of its own shares with all the others.
bool isSharedPicture(const QString &name);

// The name to give the service as the picture being replaced: nothing when it is a shared one, which the
// service would otherwise drop for everybody.
QString replaceablePicture(const QString &name);

// What is uploaded for a chosen widget picture: pictures wider than 200 pixels are scaled to that width
// and sent as JPEG, smaller ones go as chosen. None when the bytes are not a picture.
std::optional<QByteArray> widgetPictureUpload(const QByteArray &chosen);

// What is uploaded for a chosen operator picture: pictures wider than 150 pixels are scaled to 100 pixels
// wide and sent as JPEG of the best quality, the others go as chosen. None when the bytes are not a picture.
std::optional<QByteArray> profilePictureUpload(const QByteArray &chosen);

} // namespace nuvaro
