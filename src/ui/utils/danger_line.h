#pragma once

class QLabel;
class QString;
class QWidget;

namespace nuvaro {

// A hidden line in the danger colour that says what the service did not do; the screen shows it.
QLabel *dangerLine(const QString &text, bool dark, QWidget *parent);

} // namespace nuvaro
