/*
 * Turns a rule's operators into picture addresses and paints those pictures as one strip of
 * overlapping circles.
 */
#include "ui/asign/operator_faces.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"

#include <QPainter>

namespace nuvaro {
namespace {

constexpr int kMostFaces = 3;

} // namespace

QList<QUrl> operatorFaceAddresses(const QStringList &operators, const QList<Di> &memberships,
                                  const QUrl &serviceBase) {
    QList<QUrl> addresses;
    for (const QString &au : operators) {
        if (addresses.size() == kMostFaces) break;
        QString picture = QStringLiteral("none");
        // The picture stays "none" when no membership matches or the match has no operator data;
        // if several match, the last one with data counts.
        for (const Di &membership : memberships) {
            if (membership.opAu == au && membership.op) picture = membership.op->picture;
        }
        addresses.append(servicePicture(serviceBase, picture));
    }
    return addresses;
}

QPixmap operatorFaces(PictureCache &pictures, const QList<QUrl> &addresses, const QUrl &fallback, int size,
                      const QColor &ring) {
    // Each face starts three quarters of a size after the last. At size 32 the step is 24, so
    // three faces need 32 + 2 * 24 = 80 pixels; no addresses give one empty square.
    const int step = size * 3 / 4;
    QPixmap strip(size + step * std::max<int>(0, int(addresses.size()) - 1), size);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < addresses.size(); ++i) {
        const QRect at(i * step, 0, size, size);
        painter.setPen(Qt::NoPen);
        // The disc goes under a face one pixel smaller on each side, which leaves a ring that
        // parts it from its neighbour. Without a picture the plain disc remains.
        painter.setBrush(ring);
        painter.drawEllipse(at);
        const QPixmap face = pictures.picture(addresses.at(i), fallback);
        if (!face.isNull()) painter.drawPixmap(at.adjusted(1, 1, -1, -1), roundPixmap(face, size - 2));
    }
    return strip;
}

} // namespace nuvaro
