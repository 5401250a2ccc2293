/*
 * Shows one figure over its label and, once setFigure has given it a key, acts as a selectable
 * tile. A click or key press only emits chosen with that key; the outline follows when the owner
 * calls setChosen. Hover, focus and the chosen flag come together in paintEvent, which draws
 * behind the two labels.
 */
#include "ui/analytics/analytic_item.h"

#include "ui/utils/theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvaro {

AnalyticItem::AnalyticItem(const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent)
    , m_value(new QLabel(value, this))
    , m_label(new QLabel(label, this)) {
    setObjectName(QStringLiteral("analyticItem"));
    // Gives assistive tools label and figure as one phrase, such as "Sent: 12".
    setAccessibleName(label + QStringLiteral(": ") + value);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    // Figures and durations ("3h 12m") read left to right in either language.
    m_value->setLayoutDirection(Qt::LeftToRight);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold;"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setProperty("role", QStringLiteral("muted"));
    column->addStretch();
    column->addWidget(m_value);
    column->addWidget(m_label);
    column->addStretch();
}

QString AnalyticItem::label() const {
    return m_label->text();
}

QString AnalyticItem::value() const {
    return m_value->text();
}

void AnalyticItem::setFigure(const QString &figure, bool dark) {
    m_figure = figure;
    m_dark = dark;
    // The key decides everything: without one the tile takes no focus, keeps the plain arrow,
    // paints no frame and ignores clicks and keys.
    const bool choosable = !figure.isEmpty();
    setFocusPolicy(choosable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AnalyticItem::setChosen(bool chosen) {
    if (chosen == m_chosen) return;
    m_chosen = chosen;
    update();
}

void AnalyticItem::paintEvent(QPaintEvent *) {
    if (m_figure.isEmpty() || !(m_chosen || m_hovered || hasFocus())) return;
    const Theme theme = Theme::forMode(m_dark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The widest pen is 2.5, reaching 1.25 to each side of its path, so an inset of 1.5 keeps the
    // outline from being cut at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (m_chosen || m_hovered) {
        // Chosen wins over hovered. Its fill is the primary colour at alpha 28 of 255, about 11
        // percent, so the text stays readable.
        QColor fill = m_chosen ? theme.primary() : theme.hover();
        if (m_chosen) fill.setAlpha(28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(area, 10, 10);
    }
    if (m_chosen || hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        // Focus gets the thicker line, so it can still be told apart on a tile that is already
        // chosen.
        painter.setPen(QPen(theme.primary(), hasFocus() ? 2.5 : 1.5));
        painter.drawRoundedRect(area, 10, 10);
    }
}

void AnalyticItem::mouseReleaseEvent(QMouseEvent *event) {
    // Testing the release point lets the user cancel by dragging off the tile before letting go.
    if (!m_figure.isEmpty() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT chosen(m_figure);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void AnalyticItem::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (!m_figure.isEmpty() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Q_EMIT chosen(m_figure);
        return;
    }
    QWidget::keyPressEvent(event);
}

void AnalyticItem::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void AnalyticItem::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace nuvaro
