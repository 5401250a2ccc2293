/*
 * Presents a checkable button to assistive tools as a page tab, reading its name and checked state
 * from the live button and turning the press action into a click.
 */
#include "ui/utils/choice_tab_accessible.h"

#include <QAbstractButton>

namespace nuvaro {

ChoiceTabAccessible::ChoiceTabAccessible(QAbstractButton *choice)
    : QAccessibleWidget(choice, QAccessible::PageTab) {}

QAbstractButton *ChoiceTabAccessible::choice() const {
    return static_cast<QAbstractButton *>(widget());
}

QString ChoiceTabAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && choice()->accessibleName().isEmpty()) return choice()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ChoiceTabAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = choice()->isChecked();
    return state;
}

QStringList ChoiceTabAccessible::actionNames() const {
    // The base class offers no press for a plain widget, so it is put in front here.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ChoiceTabAccessible::doAction(const QString &action) {
    if (action == pressAction() && choice()->isEnabled())
        choice()->click();
    else
        QAccessibleWidget::doAction(action);
}

} // namespace nuvaro
