/*
 * Wraps the shared light field in a frame, watches the edit's events to keep the focus look
 * current, and can put the initial text back.
 */
#include "ui/utils/light_input.h"

#include "ui/utils/focus_registry.h"
#include "ui/utils/light_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace nuvaro {

// m_label must be initialised before m_edit, because buildLightField() already uses it.
LightInput::LightInput(const QString &initialText, const QString &placeholder, const QString &label, bool dark,
                       FocusRegistry *focus, QWidget *parent)
    : QFrame(parent)
    , m_initialText(initialText)
    , m_label(new QLabel(label, this))
    , m_edit(buildLightField(this, m_label)) {
    Q_UNUSED(dark); // the theme in force draws light text on dark and dark text on light
    m_edit->setPlaceholderText(placeholder);
    m_edit->setAccessibleName(label.isEmpty() ? placeholder : label);
    m_edit->installEventFilter(this);
    // Placeholder "Name" with label "Title" registers as "NameTitle"; a second input with the same
    // key replaces the first under it.
    if (focus)
        focus->setGlobalFocous(m_edit, placeholder + label);
    build();
}

QString LightInput::text() const { return m_edit->text(); }

void LightInput::build() { m_edit->setText(m_initialText); }

bool LightInput::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit)
        markLightFieldFocus(this, event);
    // The event is only observed, so the edit still receives it.
    return QFrame::eventFilter(watched, event);
}

} // namespace nuvaro
