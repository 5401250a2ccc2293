#pragma once

class QString;
class QVBoxLayout;
class QWidget;

namespace nuvaro {

class ToggleSwitch;

// Adds a settings row to `column`: the wrapping label, and its switch on the end side, which carries the
// label for screen readers.
ToggleSwitch *addSwitchRow(QVBoxLayout *column, const QString &label, const QString &name, QWidget *parent);

} // namespace nuvaro
