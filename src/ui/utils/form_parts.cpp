#include "ui/utils/form_parts.h"

#include <QLabel>
#include <QPushButton>

namespace nuvaro {

QPushButton *textButton(const QString &text, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("role", QStringLiteral("text"));
    button->setAutoDefault(false);
    return button;
}

QLabel *sectionHeading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace nuvaro
