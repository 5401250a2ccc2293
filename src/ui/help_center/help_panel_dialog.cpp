/*
 * Builds the card that help-center dialogs fill: its size is fixed once, from the parent's window,
 * and its top row holds a heading and a close button that ends the dialog as rejected.
 */
#include "ui/help_center/help_panel_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kWideWindow = 948;

} // namespace

HelpPanelDialog::HelpPanelDialog(QWidget *parent, int height, const QString &heading,
                                 const AppLocalizations &texts, bool dark)
    : OverlayDialog(parent) {
    card()->setFixedSize(panelWidth(windowSize(parent).width()), height);
    auto *top = new QHBoxLayout;
    m_heading = new QLabel(heading, card());
    m_heading->setProperty("role", QStringLiteral("title"));
    m_heading->setWordWrap(true);
    m_heading->setVisible(!heading.isEmpty());
    top->addWidget(m_heading, 1);
    // An empty heading is hidden, and this stretch then still holds the close button at the far
    // end.
    top->addStretch();
    m_close =
        iconToolButton(QStringLiteral("close"), Theme::forMode(dark).danger(), texts.hcClose(), 24, card());
    m_close->setObjectName(QStringLiteral("helpPanelClose"));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(m_close, 0, Qt::AlignTop);
    cardLayout()->addLayout(top);
}

// A window 1000 wide gives a panel of 380 and one of 948 gives 328, while 947 falls under the
// other rule and gives 927.
int HelpPanelDialog::panelWidth(int windowWidth) {
    return windowWidth >= kWideWindow ? windowWidth - 620 : windowWidth - 20;
}

// Only the answer 1 counts as yes; any other result means nothing is deleted.
bool HelpPanelDialog::confirmDelete(QWidget *parent, const AppLocalizations &texts) {
    return twoBtnDialog(parent, texts.hcAlert(), texts.hcDeleteAsk(), texts.hcNo(), texts.hcYesDelete()) == 1;
}

QSize HelpPanelDialog::windowSize(const QWidget *parent) {
    return parent ? parent->window()->size() : QSize(1000, 700);
}

} // namespace nuvaro
