#pragma once

#include "ui/utils/category_button.h"

namespace nuvaro {

class ToggleSwitch;

// A settings row with a switch right after its title: the switch reports its own changes, a press
// elsewhere on the row presses the row.
class SwitchCategoryButton : public CategoryButton {
    Q_OBJECT
public:
    SwitchCategoryButton(const QString &title, const QString &actionLabel, bool dark, bool value,
                         QWidget *parent = nullptr);

    ToggleSwitch *toggle() const { return m_switch; }
    bool value() const;
    void setValue(bool value);

Q_SIGNALS:
    void valueChanged(bool value);

private:
    ToggleSwitch *m_switch;
};

} // namespace nuvaro
