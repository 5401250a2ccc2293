/*
 * Shows the operator's availability as a small coloured dot with a text beside it. The constructor
 * sets the fixed look once, and display sets everything that depends on the state; a press changes
 * nothing here, so the owner has to call display with the new value.
 */
#include "ui/home/conv_screen/availability_mark.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"

namespace nuvaro {

AvailabilityMark::AvailabilityMark(const AppLocalizations &texts, QWidget *parent)
    : QToolButton(parent)
    , m_texts(texts) {
    setObjectName(QStringLiteral("availabilityMark"));
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize({10, 10});
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { font-size: 11px; padding: 0 2px; border: none; }"));
    // Starts as away, so that dot, text and tooltip are filled before the first real value
    // arrives.
    display(false);
}

void AvailabilityMark::display(bool available) {
    m_available = available;
    const QColor dot = available ? QColor::fromRgba(0xFF30A46C) : QColor::fromRgba(0xFF8E8E93);
    setIcon(materialIcon(QStringLiteral("circle"), dot, 10));
    setText(available ? m_texts.homeAvailableOn() : m_texts.homeAvailableOff());
    // What pressing it does, as the operator menu's item says it.
    const QString change = available ? m_texts.convAvailableOn() : m_texts.convAvailableOff();
    setToolTip(change);
    setAccessibleName(change);
}

} // namespace nuvaro
