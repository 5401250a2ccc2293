/*
 * Shows the progress of a widget's deletion, which starts on construction unless `load` is false.
 * The screen sends the delete event to the bloc and switches pages as states come back: progress
 * while trying, and the failure page with its retry once the tries run out. The callbacks given to
 * the bloc do not depend on the screen, since they may run after it is destroyed.
 */
#include "ui/wi_delete/wi_delete_screen.h"

#include "app/app_context.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/ui_context.h"
#include "ui/wi_delete/bloc/wi_delete_bloc.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {

WiDeleteScreen::WiDeleteScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup)) {
    // The callbacks capture this pointer instead of `this`, so the context must outlive the tries,
    // but the screen need not.
    UiContext *ui = &context;
    // The restart is looked up when it is needed: the window that offers it may have been rebuilt since,
    // and the tries go on after this screen is gone.
    m_bloc = WiDeleteBloc::create(
        context.app(), m_setup.widget,
        [ui] {
            if (ui->restart) ui->restart();
        },
        [ui] { ui->app().connectionNotice().say(ui->texts().wiDeleteFailed()); });
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.wiDeleteTitle(), m_setup.widget.name,
                                                   texts.wiDeleteFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WiDeleteScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    // The page is not switched here: the bloc answers with WiDeleteRequested, and showState then
    // brings up the progress page.
    connect(m_failed, &RetryPanel::retryRequested, this,
            [this] { m_bloc->add(WiDeleteRequestToDeleteEvent{}); });
    m_progress = new QWidget(m_pages);
    auto *column = new QVBoxLayout(m_progress);
    column->addStretch(1);
    column->addWidget(new ActivityIndicator(36, m_progress), 0, Qt::AlignHCenter);
    auto *text = new QLabel(texts.wiDeleteInProgress(), m_progress);
    text->setObjectName(QStringLiteral("wiDeleteText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(1);
    m_pages->addWidget(m_progress);
    // Connected before the deletion is requested, so that its first state is not missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(WiDeleteRequestToDeleteEvent{});
}

WiDeleteScreen::~WiDeleteScreen() {
    // Closing does not cancel the tries. It makes the bloc report a final failure through the
    // gaveUp callback, as no page is left to show it.
    m_bloc->close();
}

bool WiDeleteScreen::showsProgress() const {
    return m_pages->currentWidget() == m_progress;
}

// The initial and deleted states both show the loading page; after a confirmed deletion the bloc
// calls for the restart, so there is no page for success.
void WiDeleteScreen::showState(const WiDeleteState &state) {
    if (std::holds_alternative<WiDeleteRequested>(state))
        m_pages->setCurrentWidget(m_progress);
    else if (std::holds_alternative<WiDeleteFailed>(state))
        m_pages->setCurrentWidget(m_failed);
    else
        m_pages->setCurrentWidget(m_loading);
}

// Escape leaves the screen in the same way as the back button.
void WiDeleteScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
