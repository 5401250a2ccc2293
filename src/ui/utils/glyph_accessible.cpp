/*
 * Answers a request for the icon's name with the widget's accessibleName alone, so an unnamed icon
 * gives an empty name.
 */
#include "ui/utils/glyph_accessible.h"

#include <QWidget>

namespace nuvaro {

GlyphAccessible::GlyphAccessible(QWidget *icon)
    : QAccessibleWidget(icon, QAccessible::Graphic) {}

QString GlyphAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(kind);
}

} // namespace nuvaro
