/*
 * Lays out a label and a line edit inside a frame the caller supplies, and restyles that frame as
 * the focus comes and goes. The caller must pass the edit's events to markLightFieldFocus().
 */
#include "ui/utils/light_field.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace nuvaro {

namespace {
constexpr int kHeight = 50;
constexpr int kLabelWidth = 60;
} // namespace

// The frame must not have a layout yet; it becomes the parent of the edit and the label.
QLineEdit *buildLightField(QFrame *frame, QLabel *label) {
    frame->setProperty("role", QStringLiteral("input"));
    frame->setFixedHeight(kHeight);
    auto *edit = new QLineEdit(frame);
    edit->setProperty("role", QStringLiteral("bare"));
    label->setMinimumWidth(kLabelWidth);
    label->setProperty("role", QStringLiteral("muted"));
    label->setBuddy(edit); // what a screen reader calls the field
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    row->addWidget(label);
    row->addWidget(edit, 1);
    return edit;
}

void markLightFieldFocus(QFrame *frame, QEvent *event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return;
    frame->setProperty("focused", event->type() == QEvent::FocusIn);
    // A changed property does not restyle a widget by itself; unpolish and polish make the style
    // sheet's selectors match again.
    frame->style()->unpolish(frame);
    frame->style()->polish(frame);
}


} // namespace nuvaro
