/*
 * Makes a whole settings row act as one button: a title, a muted action label and a chevron laid
 * out inside a QAbstractButton. The children do the drawing of text and glyph, while the button
 * paints only the background and takes the clicks.
 */
#include "ui/utils/category_button.h"

#include "ui/utils/elided_label.h"
#include "ui/utils/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOption>
#include <QStylePainter>

namespace nuvaro {

CategoryButton::CategoryButton(const QString &title, const QString &actionLabel, bool dark, QWidget *parent)
    : QAbstractButton(parent)
    , m_row(new QHBoxLayout(this))
    , m_title(new ElidedLabel(title, this))
    , m_action(new QLabel(actionLabel, this)) {
    Q_UNUSED(dark);
    setProperty("role", QStringLiteral("row"));
    setFixedHeight(43);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setText(title);
    m_action->setProperty("role", QStringLiteral("muted"));
    m_action->setTextFormat(Qt::PlainText);
    auto *chevron = new MaterialIcon(onwardsChevron(), 18, this);
    chevron->setProperty("role", QStringLiteral("icon"));
    // Without this the children would receive the mouse events, and hits on them would depend on
    // their own handling.
    for (QWidget *child : std::initializer_list<QWidget *>{m_title, m_action, chevron})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_row->setContentsMargins(12, 0, 8, 0);
    m_row->setSpacing(8);
    m_row->addWidget(m_title, 1);
    m_row->addWidget(m_action);
    m_row->addWidget(chevron);
}

// Asks for the full text, since the label may be showing a shortened one.
QString CategoryButton::title() const {
    return m_title->fullText();
}

QSize CategoryButton::sizeHint() const {
    return {m_row->sizeHint().width(), 43};
}

// initFrom() knows nothing of the button being held down, so that state is added by hand for the
// style's pressed look.
void CategoryButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (isDown()) option.state |= QStyle::State_Sunken;
    painter.drawPrimitive(QStyle::PE_Widget, option);
}

} // namespace nuvaro
