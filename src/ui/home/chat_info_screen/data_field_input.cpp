/*
 * Puts an icon and a line edit in one framed row, where the frame takes the "input" role and the
 * edit inside it the "bare" one. The frame filters the edit's events, so it is the frame that is
 * marked when the edit gains or loses focus.
 */
#include "ui/home/chat_info_screen/data_field_input.h"

#include "ui/utils/focus_registry.h"
#include "ui/utils/light_field.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace nuvaro {

DataFieldInput::DataFieldInput(const QString &label, const QString &icon, bool dark, FocusRegistry *focus,
                               QWidget *parent)
    : QFrame(parent)
    , m_edit(new QLineEdit(this)) {
    setProperty("role", QStringLiteral("input"));
    setFixedHeight(50);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    auto *glyph = new MaterialIcon(icon, 20, this);
    glyph->setColor(Theme::forMode(dark).mutedText());
    row->addWidget(glyph);
    m_edit->setProperty("role", QStringLiteral("bare"));
    m_edit->setPlaceholderText(label);
    m_edit->setAccessibleName(label);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    if (focus) focus->setGlobalFocous(m_edit, label + icon, false);
}

bool DataFieldInput::eventFilter(QObject *watched, QEvent *event) {
    // Only takes note of the event: the base class still decides the result, so typing and focus
    // changes go on to the edit.
    if (watched == m_edit) markLightFieldFocus(this, event);
    return QFrame::eventFilter(watched, event);
}

} // namespace nuvaro
