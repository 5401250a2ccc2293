/*
 * Stacks two pages, a plain title page and a refresh page, and picks between them from the
 * window's width whenever the widget is shown or resized. Alongside, it creates a home state
 * holder and starts its load, without drawing its states. The refresh button and the state
 * holder's callback both end in the context's restart function, if one is set.
 */
#include "ui/root/home_placeholder.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/root/need_refresh.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/ui_context.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvaro {

HomePlaceholder::HomePlaceholder(UiContext &context, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_stack(new QStackedLayout(this))
    , m_console(new QWidget(this))
    , m_needRefresh(new NeedRefresh(context.texts(), dark, this)) {
    m_console->setObjectName(QStringLiteral("page"));
    m_console->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(m_console);
    layout->addStretch();
    layout->addWidget(new MaterialIcon(QStringLiteral("forum"), 48, m_console), 0, Qt::AlignHCenter);
    auto *title = new QLabel(context.texts().homePlaceholder(), m_console);
    title->setProperty("role", QStringLiteral("title"));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_stack->addWidget(m_console);
    m_stack->addWidget(m_needRefresh);
    connect(m_needRefresh, &NeedRefresh::refreshRequested, this, [this] {
        if (m_context.restart) m_context.restart();
    });
    // The callback captures the context rather than this widget, because the state holder is
    // shared and may keep the callback after the widget is gone. The context must outlive both.
    UiContext *ui = &m_context;
    m_bloc = HomeBloc::create(context.app(), [ui] {
        if (ui->restart) ui->restart();
    });
    m_bloc->add(HomeLoad{QStringLiteral("All")});
}

HomePlaceholder::~HomePlaceholder() {
    m_bloc->close();
}

void HomePlaceholder::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    applyLayout();
    m_context.focus().focusGlobal();
}

void HomePlaceholder::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

// Resizes that come while the widget is hidden are skipped; showEvent calls this again, and
// isVisible is true by then. The width measured is the top-level window's, not this widget's.
void HomePlaceholder::applyLayout() {
    if (!isVisible()) return;
    m_shown = m_context.app().interfaceState().applyLayoutMode(window()->width());
    m_stack->setCurrentWidget(
        m_shown == InterfaceState::kNeedToRefresh ? static_cast<QWidget *>(m_needRefresh) : m_console);
}

} // namespace nuvaro
