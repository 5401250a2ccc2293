#include "core/widget_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace nuvaro {
namespace {

constexpr int kWidestPicture = 200;

} // namespace

bool isSharedPicture(const QString &name) {
    return name.isEmpty() || name == QLatin1String("defwi") || name == QLatin1String("none");
}

QString replaceablePicture(const QString &name) {
    return isSharedPicture(name) ? QString() : name;
}

std::optional<QByteArray> widgetPictureUpload(const QByteArray &chosen) {
    QImage image;
    if (!image.loadFromData(chosen) || image.isNull()) return std::nullopt;
    if (image.width() <= kWidestPicture) return chosen;
    const int height = std::max(1, int(std::lround(double(image.height()) * kWidestPicture / image.width())));
    const QImage scaled =
        image.scaled(kWidestPicture, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    if (!flat.save(&buffer, "JPEG", 90)) return std::nullopt;
    return jpeg;
}

} // namespace nuvaro
