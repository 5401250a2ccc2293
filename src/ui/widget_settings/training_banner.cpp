/*
 * Makes a plain frame behave like a button with an idle and a running look. The look is switched
 * in one place, which also sets the flag that the mouse and key handlers check, so a press is
 * reported only while idle.
 */
#include "ui/widget_settings/training_banner.h"

#include "ui/utils/activity_indicator.h"
#include "ui/utils/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace nuvaro {

TrainingBanner::TrainingBanner(QWidget *parent)
    : QFrame(parent)
    , m_warning(new MaterialIcon(QStringLiteral("warning"), 24, this))
    , m_busy(new ActivityIndicator(24, this))
    , m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("trainingBanner"));
    // A frame takes no focus by default, and without focus the key handler would not be reached.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    m_warning->setColor(Qt::white);
    row->addWidget(m_warning, 0, Qt::AlignTop);
    row->addWidget(m_busy, 0, Qt::AlignTop);
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    row->addWidget(m_text, 1);
    setLook(false, QString());
}

void TrainingBanner::setLook(bool running, const QString &text) {
    m_running = running;
    m_text->setText(text);
    m_warning->setVisible(!running);
    m_busy->setVisible(running);
    setCursor(running ? Qt::BusyCursor : Qt::PointingHandCursor);
    // The selector names this object, since a bare QFrame rule would also style the text label,
    // which is itself a QFrame. It has to match the object name set in the constructor.
    setStyleSheet(QStringLiteral("QFrame#trainingBanner { background: %1; border-radius: 12px; }"
                                 "QFrame#trainingBanner:focus { border: 2px solid white; }")
                      .arg(running ? QStringLiteral("#7E57C2") : QStringLiteral("#E5484D")));
}

QString TrainingBanner::text() const {
    return m_text->text();
}

void TrainingBanner::mouseReleaseEvent(QMouseEvent *event) {
    // Dragging off the banner before releasing cancels the press, as with an ordinary button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !m_running)
        Q_EMIT pressed();
    QFrame::mouseReleaseEvent(event);
}

void TrainingBanner::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        !m_running) {
        Q_EMIT pressed();
        return;
    }
    // While training runs, the activating keys also go to the base class instead of being
    // consumed.
    QFrame::keyPressEvent(event);
}

} // namespace nuvaro
