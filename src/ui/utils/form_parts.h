#pragma once

class QLabel;
class QLineEdit;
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
// A short field for a count: digits only, at most five, centred, reading left to right in either language.
QLineEdit *countField(const QString &name, QWidget *parent);

} // namespace nuvaro
