#pragma once

#include <QIcon>
#include <QLabel>

class QPainter;
class QToolButton;

namespace nuvaro {

// An icon of the Material Icons face, named by its ligature ("refresh", "content_copy").
class MaterialIcon : public QLabel {
    Q_OBJECT
public:
    MaterialIcon(const QString &name, int size, QWidget *parent = nullptr);
    void setColor(const QColor &color);
};

// The same glyph as an icon for buttons and menus.
QIcon materialIcon(const QString &name, const QColor &color, int size = 20);

// The arrow of a row that leads on. The icon font mirrors its directional glyphs where it draws right to
// left (a label or a painter in right-to-left text), so this one name points onwards in either direction
// there. Pictures made by materialIcon() are drawn left to right and are not mirrored.
QString onwardsChevron();
// A flat button that shows only a glyph; `name` is its tooltip and what screen readers say.
QToolButton *iconToolButton(const QString &icon, const QColor &color, const QString &name, int size,
                            QWidget *parent);
// Whether a text is the ligature name of a glyph of the icon face ("lightbulb", "content_copy"): what a
// screen reader would say for a control that shows only its icon.
bool isMaterialIconName(const QString &text);
// Paints a glyph centred in a rectangle.
void paintMaterialIcon(QPainter *painter, const QRect &rect, const QString &name, const QColor &color,
                       int size);
// A picture cut to a circle of the given size.
QPixmap roundPixmap(const QPixmap &picture, int size);
// A round picture over a disc of a colour, so a transparent picture still reads as its owner.
QPixmap roundOver(const QPixmap &picture, const QColor &under, int size);

} // namespace nuvaro
