#include "ui/widget_settings/hub_row.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {

HubRow::HubRow(const QString &title, const QString &action, bool dark, QWidget *parent)
    : QPushButton(parent)
    , m_leading(new QHBoxLayout)
    , m_title(new QLabel(title, this)) {
    const Theme theme = Theme::forMode(dark);
    setProperty("role", QStringLiteral("row"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    m_leading->setSpacing(4);
    row->addLayout(m_leading);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_title);
    row->addStretch(1);
    auto *more = new QLabel(action, this);
    more->setAttribute(Qt::WA_TransparentForMouseEvents);
    more->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.primary())));
    row->addWidget(more);
    auto *chevron = new MaterialIcon(layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left")
                                                                          : QStringLiteral("chevron_right"),
                                     20, this);
    chevron->setColor(theme.primary());
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron);
}

QString HubRow::title() const {
    return m_title->text();
}

QSize HubRow::sizeHint() const {
    return layout()->sizeHint().expandedTo(QSize(0, 48));
}

} // namespace nuvaro
