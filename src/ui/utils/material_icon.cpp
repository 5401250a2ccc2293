#include "ui/utils/material_icon.h"

#include "ui/utils/accessible_factory.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/theme.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QToolButton>

namespace nuvaro {

MaterialIcon::MaterialIcon(const QString &name, int size, QWidget *parent)
    : QLabel(name, parent) {
    setProperty("role", QStringLiteral("icon"));
    QFont face(AppFonts::iconFamily());
    face.setPixelSize(size);
    setFont(face);
    setStyleSheet(QStringLiteral("font-size: %1px;").arg(size));
    setAlignment(Qt::AlignCenter);
    setFixedSize(size + 2, size + 2);
    installAccessibleFactory(); // the glyph's text is a ligature, never words to read
}

void MaterialIcon::setColor(const QColor &color) {
    // Setting a sheet replaces the earlier one, so the size has to be written again along with the
    // colour.
    setStyleSheet(QStringLiteral("font-size: %1px; color: %2;").arg(font().pixelSize()).arg(cssColor(color)));
}

QIcon materialIcon(const QString &name, const QColor &color, int size) {
    QIcon icon;
    // One pixmap each for normal and double density: size 20 gives 20 and 40 pixels a side, both
    // painted in 20 units because the ratio is set first.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QFont face(AppFonts::iconFamily());
        face.setPixelSize(size);
        painter.setFont(face);
        painter.setPen(color);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, name);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString onwardsChevron() {
    return QStringLiteral("chevron_right");
}

QToolButton *iconToolButton(const QString &icon, const QColor &color, const QString &name, int size,
                            QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setIcon(materialIcon(icon, color, size));
    button->setIconSize({size, size});
    button->setAutoRaise(true);
    // A tool button takes focus by Tab alone by default; this adds clicking.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

bool isMaterialIconName(const QString &text) {
    static const QRegularExpression ligatureShape(QStringLiteral("^[a-z][a-z0-9_]+$"));
    if (!ligatureShape.match(text).hasMatch()) return false;
    // The face turns a ligature into one glyph; any other word stays one glyph per letter.
    QTextLayout layout(text, QFont(AppFonts::iconFamily()));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs.first().glyphIndexes().size() == 1 &&
           runs.first().rawFont().familyName() == AppFonts::iconFamily();
}

// The painter keeps this font and pen afterwards, so a caller that needs its own must save and
// restore them.
void paintMaterialIcon(QPainter *painter, const QRect &rect, const QString &name, const QColor &color,
                       int size) {
    QFont face(AppFonts::iconFamily());
    face.setPixelSize(size);
    painter->setFont(face);
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignCenter, name);
}

QPixmap roundPixmap(const QPixmap &picture, int size) {
    const qreal ratio = 2.0;
    QPixmap round(QSize(size, size) * ratio);
    // With the ratio set, a size of 40 means 80 pixels a side but still 40 units for the painter.
    round.setDevicePixelRatio(ratio);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, size, size));
    painter.setClipPath(circle);
    painter.drawPixmap(
        QRect(0, 0, size, size),
        picture.scaled(QSize(size, size) * ratio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return round;
}

QPixmap roundOver(const QPixmap &picture, const QColor &under, int size) {
    QPixmap result(size, size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(under);
    painter.drawEllipse(0, 0, size, size);
    // The round picture covers size by size units despite its doubled pixels, so it fits the disc;
    // a null picture leaves the plain disc.
    if (!picture.isNull()) painter.drawPixmap(0, 0, roundPixmap(picture, size));
    return result;
}

} // namespace nuvaro
