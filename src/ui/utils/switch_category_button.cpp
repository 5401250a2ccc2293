#include "ui/utils/switch_category_button.h"

#include "ui/utils/elided_label.h"
#include "ui/utils/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {

SwitchCategoryButton::SwitchCategoryButton(const QString &title, const QString &actionLabel, bool dark, bool value,
                                           QWidget *parent)
    : CategoryButton(title, actionLabel, dark, parent)
    , m_switch(new ToggleSwitch(this, 0.7)) {
    m_switch->setChecked(value);
    m_switch->setAccessibleName(title);
    // Right after the title: the title gives up its stretch so the switch follows it.
    row()->setStretchFactor(titleLabel(), 0);
    row()->insertWidget(1, m_switch);
    row()->insertStretch(2, 1);
    connect(m_switch, &ToggleSwitch::toggled, this, &SwitchCategoryButton::valueChanged);
}

bool SwitchCategoryButton::value() const { return m_switch->isChecked(); }

void SwitchCategoryButton::setValue(bool value) { m_switch->setChecked(value); }

} // namespace nuvaro
