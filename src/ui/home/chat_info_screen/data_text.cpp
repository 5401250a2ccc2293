/*
 * Shows a label and a selectable, wrapping value in one row, keeping the raw value in m_plain
 * beside the direction-isolated text on the label.
 */
#include "ui/home/chat_info_screen/data_text.h"

#include "core/bidi_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {

DataText::DataText(const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent)
    , m_value(new QLabel(this)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(6);
    auto *name = new QLabel(label + QStringLiteral(":"), this);
    name->setProperty("role", QStringLiteral("muted"));
    row->addWidget(name);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_value->setWordWrap(true);
    row->addWidget(m_value);
    row->addStretch(1);
    setValue(value);
}

void DataText::setValue(const QString &value) {
    // An isolate keeps "1.2.3.4" or "Chrome 121" whole and in order inside a right-to-left line.
    m_plain = value;
    m_value->setText(isolateFirstStrong(value));
    m_value->setToolTip(value);
}

// Returns the value as it was given, not the label's text, which has been through
// isolateFirstStrong and need not compare equal to it.
QString DataText::value() const {
    return m_plain;
}

} // namespace nuvaro
