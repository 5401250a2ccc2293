/*
 * Lays out a row of three parts: a Back button, the titles and an empty stretch. Texts, direction
 * and colours are read once in the constructor, so a change of language or theme needs a new bar.
 * A click on the button comes out as backRequested, and the owner decides what going back means.
 */
#include "ui/utils/settings_nav_bar.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {

SettingsNavBar::SettingsNavBar(const QString &title, const QString &subtitle, const AppLocalizations &texts,
                               bool dark, QWidget *parent)
    : QFrame(parent)
    , m_back(new QToolButton(this)) {
    const Theme theme = Theme::forMode(dark);
    setProperty("role", QStringLiteral("bar"));
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(56);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    m_back->setObjectName(QStringLiteral("navBack"));
    m_back->setText(texts.navBack());
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The arrow points towards the start side, so it is mirrored in right-to-left languages.
    m_back->setIcon(
        materialIcon(texts.isRightToLeft() ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"),
                     theme.primary(), 22));
    m_back->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.primary())));
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QToolButton::clicked, this, &SettingsNavBar::backRequested);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("navTitle"));
    heading->setProperty("role", QStringLiteral("title"));
    heading->setAlignment(Qt::AlignCenter);
    titles->addWidget(heading);
    // No empty label is added, so a lone title sits at mid-height in the bar.
    if (!subtitle.isEmpty()) {
        auto *under = new QLabel(subtitle, this);
        under->setObjectName(QStringLiteral("navSubtitle"));
        under->setProperty("role", QStringLiteral("muted"));
        under->setAlignment(Qt::AlignCenter);
        titles->addWidget(under);
    }
    // The stretch widens the button's cell, not the button: the alignment keeps it at its own size
    // on the start side, so the empty part of the cell does not react to clicks.
    row->addWidget(m_back, 1, Qt::AlignLeading | Qt::AlignVCenter);
    row->addLayout(titles);
    // The same width on the end side keeps the title in the middle.
    row->addStretch(1);
}

} // namespace nuvaro
