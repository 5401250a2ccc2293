/*
 * Draws one selectable background pattern as a rounded tile and supplies the table of patterns
 * with their scales. Painting goes from the bottom up: theme colour, tiled picture, a thin wash of
 * the colour, outline, then the check badge. Hover, focus, checked state and colour decide the
 * look, and a change of hover or colour asks for a repaint.
 */
#include "ui/widget_info/pattern_tile.h"

#include "ui/utils/material_icon.h"

#include <QPainter>
#include <QPainterPath>

// The pictures live in a static library's resources, which the linker keeps only when asked for by name.
static void initAssetResources() {
    Q_INIT_RESOURCE(assets);
}

namespace nuvaro {
namespace {

constexpr int kSide = 70;
constexpr int kRadius = 12;
constexpr int kBadge = 20;

} // namespace

QList<std::pair<QString, double>> PatternTile::patterns() {
    return {{QStringLiteral("none"), 0.7}, {QStringLiteral("pt1"), 1.2}, {QStringLiteral("pt2"), 3},
            {QStringLiteral("pt3"), 2.8},  {QStringLiteral("pt4"), 2},   {QStringLiteral("pt5"), 2},
            {QStringLiteral("pt6"), 0.9},  {QStringLiteral("pt7"), 1.3}, {QStringLiteral("pt8"), 3},
            {QStringLiteral("pt9"), 2}};
}

QPixmap PatternTile::picture(const QString &pattern) {
    // A static local is set up once, on the first call, so the resources are registered before the
    // first lookup.
    static const bool ready = [] {
        initAssetResources();
        return true;
    }();
    Q_UNUSED(ready);
    return QPixmap(QStringLiteral(":/assets/") + pattern + QStringLiteral(".png"));
}

PatternTile::PatternTile(const QString &pattern, double scale, QWidget *parent)
    : QAbstractButton(parent)
    , m_pattern(pattern)
    , m_scale(scale)
    , m_color(QColor::fromRgba(0xFF448AFF)) {
    setCheckable(true);
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(pattern);
    setToolTip(pattern);
}

void PatternTile::setThemeColor(const QColor &color) {
    m_color = color;
    update();
}

void PatternTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    // The inset of 1 leaves room for the outer half of the 2-pixel outline.
    tile.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    painter.fillPath(tile, m_color);
    painter.save();
    painter.setClipPath(tile);
    const QPixmap pattern = picture(m_pattern);
    // A name without a picture loads as a null pixmap, and the tile stays plain.
    if (!pattern.isNull()) {
        painter.setOpacity(0.45);
        QBrush brush(pattern);
        // The scale is halved here: `pt2` with 3 is drawn at 1.5 times its picture's size.
        brush.setTransform(QTransform::fromScale(m_scale / 2, m_scale / 2));
        painter.fillPath(tile, brush);
        painter.setOpacity(0.2);
        painter.fillPath(tile, m_color);
    }
    // Drops the clip and the low opacity, which would otherwise cut and fade the outline and
    // badge.
    painter.restore();
    if (m_hovered || hasFocus()) {
        painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(0, 0, 0, 60), 2));
        painter.drawPath(tile);
    }
    if (isChecked()) {
        // At a width of 70 the badge starts at 70 - 20 - 6 = 44, leaving 6 pixels on the right.
        const QRect badge(width() - kBadge - 6, 6, kBadge, kBadge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(badge);
        paintMaterialIcon(&painter, badge, QStringLiteral("check"), m_color.darker(120), 16);
    }
}

void PatternTile::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PatternTile::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace nuvaro
