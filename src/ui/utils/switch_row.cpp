/*
 * Builds one labelled switch and returns it, so the caller can set its state and connect to it.
 */
#include "ui/utils/switch_row.h"

#include "ui/utils/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {

ToggleSwitch *addSwitchRow(QVBoxLayout *column, const QString &label, const QString &name, QWidget *parent) {
    auto *row = new QHBoxLayout;
    auto *text = new QLabel(label, parent);
    text->setWordWrap(true);
    // The label takes the spare width and the switch keeps its own.
    row->addWidget(text, 1);
    auto *toggle = new ToggleSwitch(parent, 0.7);
    toggle->setObjectName(name);
    toggle->setAccessibleName(label);
    row->addWidget(toggle);
    column->addLayout(row);
    return toggle;
}

} // namespace nuvaro
