#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace nuvaro {

// A flat button in the primary colour that reads as a link ("+ New Field", "Back To ...").
QPushButton *textButton(const QString &text, const QString &name, QWidget *parent);
// The large mark over an empty list ("Q/A"), in the primary colour.
QLabel *emptyMark(const QString &text, bool dark, QWidget *parent);
// The bold heading over a part of a form.
QLabel *sectionHeading(const QString &text, QWidget *parent);

} // namespace nuvaro
