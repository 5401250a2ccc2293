#include "ui/utils/retry_panel.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {

RetryPanel::RetryPanel(const QString &text, const QString &retryText, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_retry(new QPushButton(retryText, this)) {
    setObjectName(QStringLiteral("retryPanel"));
    const QColor muted = Theme::forMode(dark).mutedText();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    // Together with the stretch at the end, this holds the group at mid-height however tall the
    // panel is.
    layout->addStretch();
    auto *glyph = new MaterialIcon(QStringLiteral("cloud_off"), 48, this);
    glyph->setColor(muted);
    layout->addWidget(glyph, 0, Qt::AlignHCenter);
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("retryText"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // The label's own sheet takes precedence over a text colour set by a parent's or the
    // application's sheet.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(muted)));
    layout->addWidget(label);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->setProperty("role", QStringLiteral("filled"));
    m_retry->setCursor(Qt::PointingHandCursor);
    connect(m_retry, &QPushButton::clicked, this, &RetryPanel::retryRequested);
    layout->addWidget(m_retry, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void RetryPanel::showIn(QStackedWidget *pages) {
    pages->setCurrentWidget(this);
    m_retry->setFocus();
}

} // namespace nuvaro
