#include "ui/utils/need_refresh.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {

NeedRefresh::NeedRefresh(const AppLocalizations &texts, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(texts.needRefreshButton())) {
    setObjectName(QStringLiteral("page"));
    setAttribute(Qt::WA_StyledBackground);
    const QColor textColor = dark ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x42, 0x42, 0x42);

    auto *column = new QWidget(this);
    column->setFixedWidth(400);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(16);
    auto *icon = new MaterialIcon(QStringLiteral("refresh"), 40, column);
    icon->setColor(textColor);
    auto *title = new QLabel(texts.needRefreshTitle(), column);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; color: %1;").arg(cssColor(textColor)));
    auto *explanation = new QLabel(texts.needRefreshExplanation(), column);
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setWordWrap(true);
    explanation->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 300; color: %1;").arg(cssColor(textColor)));
    m_button->setParent(column);
    m_button->setProperty("role", QStringLiteral("filled"));
    m_button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addWidget(explanation);
    layout->addSpacing(8);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);

    auto *outer = new QVBoxLayout(this);
    outer->addStretch();
    // Stretches beside the column, not an alignment: an aligned column would be measured for its wrapped
    // texts at the page's width and lose their last lines.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(column);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    connect(m_button, &QPushButton::clicked, this, &NeedRefresh::refreshRequested);
}

} // namespace nuvaro
