/*
 * Builds small form widgets with their look and input rules already set; the parent passed in owns
 * each one.
 */
#include "ui/utils/form_parts.h"

#include "ui/utils/digits_validator.h"
#include "ui/utils/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nuvaro {

QPushButton *textButton(const QString &text, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("role", QStringLiteral("text"));
    // In a dialog a push button is auto-default, and Enter in a field could press it.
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

// Starts from sectionHeading(), so the mark is bold and wraps too. The colour is fixed for the
// mode given here and does not follow a later theme change.
QLabel *emptyMark(const QString &text, bool dark, QWidget *parent) {
    QLabel *mark = sectionHeading(text, parent);
    QFont large = mark->font();
    large.setPointSize(40);
    mark->setFont(large);
    mark->setAlignment(Qt::AlignCenter);
    mark->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::forMode(dark).primary().name()));
    return mark;
}

QLineEdit *countField(const QString &name, QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(5);
    // The field owns its validator, which goes with it.
    field->setValidator(new DigitsValidator(5, field));
    field->setLayoutDirection(Qt::LeftToRight);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(60);
    field->setMinimumHeight(36);
    return field;
}

} // namespace nuvaro
