/*
 * Stacks a large value over a muted, wrapping caption, and lets the two labels themselves hold the
 * texts that label() and value() read back.
 */
#include "ui/analytics/analytic_item.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvaro {

AnalyticItem::AnalyticItem(const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent)
    , m_value(new QLabel(value, this))
    , m_label(new QLabel(label, this)) {
    setObjectName(QStringLiteral("analyticItem"));
    // Gives assistive tools caption and figure as one phrase: "Sent" and "12" become "Sent: 12".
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
    // This stretch and its equal below the caption share spare height, keeping the pair vertically
    // centred.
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

} // namespace nuvaro
