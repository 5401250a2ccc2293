/*
 * Keeps the button from taking focus by Tab or click, and installs the accessible factory on
 * construction.
 */
#include "ui/utils/heading_button.h"

#include "ui/utils/accessible_factory.h"

namespace nuvaro {

HeadingButton::HeadingButton(QWidget *parent)
    : QPushButton(parent) {
    installAccessibleFactory();
    setFocusPolicy(Qt::NoFocus);
}

} // namespace nuvaro
