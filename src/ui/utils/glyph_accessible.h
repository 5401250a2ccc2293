#pragma once

#include <QAccessibleWidget>

namespace nuvaro {

// What a screen reader meets for an icon of the icon face: a picture, silent unless its screen named it.
// A label would read its text, and the text of an icon is its ligature ("lightbulb").
class GlyphAccessible : public QAccessibleWidget {
public:
    explicit GlyphAccessible(QWidget *icon);

    QString text(QAccessible::Text kind) const override;
};

} // namespace nuvaro
