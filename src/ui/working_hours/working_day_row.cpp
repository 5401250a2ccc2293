/*
 * Lays out a day's name and hours beside a switch, as one button that paints only its background
 * and leaves the text to child labels. Hours and switch are set through separate setters, and
 * neither changes the other.
 */
#include "ui/working_hours/working_day_row.h"

#include "ui/utils/toggle_switch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleOption>
#include <QStylePainter>
#include <QVBoxLayout>

namespace nuvaro {

WorkingDayRow::WorkingDayRow(const QString &day, QWidget *parent)
    : QAbstractButton(parent)
    , m_day(new QLabel(day, this))
    , m_hours(new QLabel(this))
    , m_switch(new ToggleSwitch(this, 0.7)) {
    setProperty("role", QStringLiteral("row"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The button's own text is not painted, since paintEvent draws no text; the label shows the
    // day.
    setText(day);
    setAccessibleName(day);
    m_switch->setAccessibleName(day);
    m_hours->setProperty("role", QStringLiteral("muted"));
    for (QLabel *label : {m_day, m_hours}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_day);
    texts->addWidget(m_hours);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    row->addLayout(texts, 1);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
}

QString WorkingDayRow::hoursText() const {
    return m_hours->text();
}

void WorkingDayRow::setHours(const QString &text) {
    m_hours->setText(text);
    setAccessibleDescription(text);
}

void WorkingDayRow::setWorking(bool working) {
    m_switch->setChecked(working);
}

QSize WorkingDayRow::sizeHint() const {
    // At least 56 high: a layout hint of 200 by 40 becomes 200 by 56, and one of 200 by 70 stays
    // as it is.
    return layout()->sizeHint().expandedTo(QSize(0, 56));
}

// Enter opens the hours as Space does: the row stands for the day, not for a form to submit.
void WorkingDayRow::keyPressEvent(QKeyEvent *event) {
    // Enter on the keypad carries the keypad modifier, so that one is masked out; Ctrl+Enter still
    // goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void WorkingDayRow::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Passes the pressed state on to the style, so that a style sheet's pressed rules can apply to
    // the row.
    if (isDown()) option.state |= QStyle::State_Sunken;
    painter.drawPrimitive(QStyle::PE_Widget, option);
}

} // namespace nuvaro
