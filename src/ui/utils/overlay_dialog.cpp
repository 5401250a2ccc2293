#include "ui/utils/overlay_dialog.h"

#include "ui/utils/focus_registry.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvaro {

OverlayDialog::OverlayDialog(QWidget *parent, bool dismissOnBackdrop)
    : QDialog(parent ? parent->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog)
    , m_card(new QFrame(this))
    , m_cardLayout(new QVBoxLayout(m_card))
    , m_dismissOnBackdrop(dismissOnBackdrop) {
    setModal(true);
    m_card->setProperty("role", QStringLiteral("card"));
    m_cardLayout->setContentsMargins(24, 24, 24, 16);
    m_cardLayout->setSpacing(16);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch();
    outer->addWidget(m_card, 0, Qt::AlignHCenter);
    outer->addStretch();
}

void OverlayDialog::showEvent(QShowEvent *event) {
    // A dimmed picture of the window stands behind the card: no compositor is needed for the effect.
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
        m_backdrop = owner->grab();
        setGeometry(owner->geometry());
    }
    // Left to itself the dialog would focus the first button it meets (a panel's cross): a dialog with a
    // field to fill opens with the keyboard in it, unless it chose its field itself.
    if (!focusWidget() || focusWidget() == this) {
        if (QWidget *field = firstTextField(this)) field->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(rect(), m_backdrop);
    else
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

void OverlayDialog::mousePressEvent(QMouseEvent *event) {
    if (!m_card->geometry().contains(event->position().toPoint())) {
        Q_EMIT backdropPressed();
        if (m_dismissOnBackdrop)
            reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace nuvaro
