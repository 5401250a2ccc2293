/*
 * Builds a wrapping label whose colour is fixed when it is made, so a later change of mode does
 * not recolour it.
 */
#include "ui/utils/danger_line.h"

#include "ui/utils/theme.h"

#include <QLabel>

namespace nuvaro {

QLabel *dangerLine(const QString &text, bool dark, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(Theme::forMode(dark).danger())));
    label->hide();
    return label;
}

} // namespace nuvaro
