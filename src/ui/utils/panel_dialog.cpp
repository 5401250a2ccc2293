#include "ui/utils/panel_dialog.h"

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

PanelDialog::PanelDialog(QWidget *parent, int height, const QString &heading, const QString &closeName,
                         bool dark)
    : OverlayDialog(parent) {
    card()->setFixedWidth(panelWidth(windowSize(parent).width()));
    card()->setMinimumHeight(height);
    auto *top = new QHBoxLayout;
    m_heading = new QLabel(heading, card());
    m_heading->setProperty("role", QStringLiteral("title"));
    m_heading->setWordWrap(true);
    m_heading->setVisible(!heading.isEmpty());
    top->addWidget(m_heading, 1);
    top->addStretch();
    m_close = iconToolButton(QStringLiteral("close"), Theme::forMode(dark).danger(), closeName, 24, card());
    m_close->setObjectName(QStringLiteral("panelClose"));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(m_close, 0, Qt::AlignTop);
    cardLayout()->addLayout(top);
}

int PanelDialog::panelWidth(int windowWidth) {
    // A window of 1000 gives a panel of 380; one of 900 gives 880.
    return windowWidth >= kWideWindow ? windowWidth - 620 : windowWidth - 20;
}

QSize PanelDialog::windowSize(const QWidget *parent) {
    return parent ? parent->window()->size() : QSize(1000, 700);
}

} // namespace nuvaro
