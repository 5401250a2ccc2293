#include "core/widget_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace nuvaro {
namespace {

// Pictures up to `widestKept` go as chosen; wider ones are scaled to `scaledWidth` and sent as JPEG.
std::optional<QByteArray> scaledUpload(const QByteArray &chosen, int widestKept, int scaledWidth,
                                       int quality) {
    QImage image;
    if (!image.loadFromData(chosen) || image.isNull()) return std::nullopt;
    if (image.width() <= widestKept) return chosen;
    const int height = std::max(1, int(std::lround(double(image.height()) * scaledWidth / image.width())));
    const QImage scaled = image.scaled(scaledWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no transparency: a transparent corner would turn black, so it is laid on white first.
    QImage flat(scaled.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, scaled);
    }
    if (!flat.save(&buffer, "JPEG", quality)) return std::nullopt;
    return jpeg;
}

} // namespace

bool isSharedPicture(const QString &name) {
    return name.isEmpty() || name == QLatin1String("defwi") || name == QLatin1String("none");
}

QString replaceablePicture(const QString &name) {
    return isSharedPicture(name) ? QString() : name;
}

std::optional<QByteArray> widgetPictureUpload(const QByteArray &chosen) {
    return scaledUpload(chosen, 200, 200, 90);
}

std::optional<QByteArray> profilePictureUpload(const QByteArray &chosen) {
    return scaledUpload(chosen, 150, 100, 100);
}

} // namespace nuvaro
