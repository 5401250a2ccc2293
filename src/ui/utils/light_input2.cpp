/*
 * Forwards each text change of the shared field body as its own signal and passes the edit's focus
 * events on to the frame's look.
 */
#include "ui/utils/light_input2.h"

#include "ui/utils/focus_registry.h"
#include "ui/utils/light_field.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace nuvaro {

LightInput2::LightInput2(const QString &label, bool dark, FocusRegistry *focus, QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(label, this))
    , m_edit(buildLightField(this, m_label)) {
    Q_UNUSED(dark);
    m_edit->installEventFilter(this);
    // textChanged also fires when code sets the text, so listeners hear of more than typing.
    connect(m_edit, &QLineEdit::textChanged, this, &LightInput2::changed);
    if (focus)
        focus->setGlobalFocous(m_edit, label);
}

bool LightInput2::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit)
        markLightFieldFocus(this, event);
    return QFrame::eventFilter(watched, event);
}

} // namespace nuvaro
