#include "ui/utils/overlay_dialog.h"

#include "ui/utils/focus_registry.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvaro {
OverlayDialog::OverlayDialog(QWidget *parent, bool dismissOnBackdrop)
    : QDialog(parent ? parent->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog)
    , m_scroll(new QScrollArea(this))
    , m_card(new QFrame)
    , m_cardLayout(new QVBoxLayout(m_card))
    , m_dismissOnBackdrop(dismissOnBackdrop) {
    setModal(true);
    m_card->setProperty("role", QStringLiteral("card"));
    m_cardLayout->setContentsMargins(24, 24, 24, 16);
    m_cardLayout->setSpacing(16);
    // The card is placed by hand rather than by a layout: a box layout asks a centred card for its height
    // at the whole dialog's width, and a wrapped text measured that wide loses the lines it needs.
    m_scroll->setObjectName(QStringLiteral("overlayCardScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("#overlayCardScroll { background: transparent; }"));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_card);
    m_card->setAutoFillBackground(false); // the card's rounded corners show the backdrop
    m_card->installEventFilter(this);
}

QSize OverlayDialog::sizeHint() const {
    const int width = cardWidth(QWIDGETSIZE_MAX);
    return QSize(width, cardHeight(width)).grownBy(m_around);
}

void OverlayDialog::setMarginsAroundCard(const QMargins &margins) {
    m_around = margins;
    placeCard();
}

QRect OverlayDialog::cardArea() const {
    return m_scroll->geometry();
}

// The card's own width, narrowed to the room; a card that cannot be that narrow keeps its least width.
int OverlayDialog::cardWidth(int room) const {
    const int preferred = std::min({m_card->sizeHint().width(), m_card->maximumWidth(), room});
    return std::max(preferred, m_card->minimumWidth());
}

int OverlayDialog::cardHeight(int width) const {
    const int needed = m_card->hasHeightForWidth() ? std::max(m_card->heightForWidth(width),
                                                              m_cardLayout->totalMinimumHeightForWidth(width))
                                                   : m_card->sizeHint().height();
    return std::clamp(needed, m_card->minimumHeight(),
                      std::max(m_card->minimumHeight(), m_card->maximumHeight()));
}

void OverlayDialog::placeCard() {
    const QRect room = rect().marginsRemoved(m_around);
    const int width = std::min(cardWidth(room.width()), this->width());
    const int height = cardHeight(width);
    const int shown = std::min(height, std::max(room.height(), 0));
    const int bar = height > shown ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    m_card->resize(width, height);
    QRect area(0, 0, width + bar, shown);
    area.moveCenter(rect().center());
    m_scroll->setGeometry(area);
}

void OverlayDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    placeCard();
}

// A card whose contents change (a line shown, a text set) asks for a new layout: it is measured again.
bool OverlayDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_card && event->type() == QEvent::LayoutRequest) {
        m_cardLayout->activate();
        placeCard();
    }
    return QDialog::eventFilter(watched, event);
}

void OverlayDialog::showEvent(QShowEvent *event) {
    // A dimmed picture of the window stands behind the card: no compositor is needed for the effect.
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
        m_backdrop = owner->grab();
        setGeometry(owner->geometry());
    }
    placeCard();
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
    if (!cardArea().contains(event->position().toPoint())) {
        Q_EMIT backdropPressed();
        if (m_dismissOnBackdrop)
            reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace nuvaro
