#pragma once

class QEvent;
class QFrame;
class QLabel;
class QLineEdit;

namespace nuvaro {

// The shared body of the light inputs: a 50-high rounded frame with the label on the start side.
QLineEdit *buildLightField(QFrame *frame, QLabel *label);
// The frame shows the focus ring of the field inside it.
void markLightFieldFocus(QFrame *frame, QEvent *event);

} // namespace nuvaro
