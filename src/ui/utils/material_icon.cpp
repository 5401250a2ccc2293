#include "ui/utils/material_icon.h"

#include "ui/utils/app_fonts.h"
#include "ui/utils/theme.h"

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
    setAccessibleName(name);
}

void MaterialIcon::setColor(const QColor &color) {
    setStyleSheet(QStringLiteral("font-size: %1px; color: %2;").arg(font().pixelSize()).arg(cssColor(color)));
}

} // namespace nuvaro
