#include "ui/help_center/article_element_painting.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nuvaro::article_element_painting {
namespace {

constexpr int kMarkSize = 48;

QPainterPath rounded(const QRect &area) {
    QPainterPath path;
    path.addRoundedRect(QRectF(area), kCorner, kCorner);
    return path;
}

} // namespace

bool isText(const QString &type) {
    return type == QLatin1String("title") || type == QLatin1String("paragraph");
}

// The font comes in by value, so the caller's stays as it was. A title at 16 pixels becomes 20.
QFont textFont(const QString &type, QFont base) {
    if (type == QLatin1String("title")) {
        base.setBold(true);
        // The theme sets fonts in pixels; a font set in points has no pixel size.
        if (base.pixelSize() > 0)
            base.setPixelSize(qRound(base.pixelSize() * 1.25));
        else
            base.setPointSizeF(base.pointSizeF() * 1.25);
    }
    return base;
}

QString textPlaceholder(const QString &type, const AppLocalizations &texts) {
    // Any type but "title" gets the paragraph's text, so callers check isText() first.
    return type == QLatin1String("title") ? texts.artEnterTitle() : texts.artEnterParagraph();
}

QSize pictureSize(const QPixmap &picture, int width) {
    if (picture.isNull()) return {};
    const QSizeF size = picture.deviceIndependentSize();
    // An 800 x 400 picture in a width of 526 has ratios 0.66 and 0.5; the smaller wins and gives
    // 400 x 200. The 1.0 prevents enlarging, and the minimum of 1 x 1 keeps a very flat picture
    // from rounding to no height.
    const double scale = std::min({1.0, width / size.width(), kMediaHeight / size.height()});
    return QSizeF(size.width() * scale, size.height() * scale).toSize().expandedTo(QSize(1, 1));
}

void paintPicture(QPainter *painter, const QRect &area, const QPixmap &picture) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded(area));
    // The pixmap is stretched to the area, so the area must have the picture's proportions.
    painter->drawPixmap(area, picture);
    painter->restore();
}

void paintMediaBox(QPainter *painter, const QRect &area, Mark mark, const Theme &theme) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(rounded(area), theme.hover());
    const QRect markArea(area.center().x() - kMarkSize / 2, area.center().y() - kMarkSize / 2, kMarkSize,
                         kMarkSize);
    switch (mark) {
    case Mark::Play:
        paintMaterialIcon(painter, markArea, QStringLiteral("play_circle"), theme.primary(), kMarkSize);
        break;
    case Mark::Waiting:
        paintMaterialIcon(painter, markArea, QStringLiteral("image"), theme.mutedText(), kMarkSize);
        break;
    case Mark::Missing:
        paintMaterialIcon(painter, markArea, QStringLiteral("error"), theme.danger(), kMarkSize);
        break;
    }
    painter->restore();
}

} // namespace nuvaro::article_element_painting
