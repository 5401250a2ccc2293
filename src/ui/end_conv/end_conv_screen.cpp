/*
 * Shows a switch and a message text for one widget and has the state holder store both together.
 * Requests go out through m_bloc->add and states come back through onState, which leads to the
 * loading, retry or form page. m_loaded keeps the last loaded values, and both the OK button and
 * the discard question depend on comparing the fields with it. The fields are filled once, from
 * the first loaded state, and are the user's from then on.
 */
#include "ui/end_conv/end_conv_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/end_conv/bloc/end_conv_bloc.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_text_form.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_values_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>

#include <stdexcept>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 500;

} // namespace

EndConvScreen::EndConvScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(EndConvBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    if (!m_setup.confirmDiscard)
        m_setup.confirmDiscard = [&texts](QWidget *from) {
            return askToDiscard(from, texts, texts.endConvDiscardAsk());
        };
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.wiSettingsEndOfConversation(), m_setup.widget.name,
                           texts.endConvLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &EndConvScreen::leave);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(EndConvLoadRequest{}); });
    m_formPage = buildForm(m_pages);
    m_pages->addWidget(m_formPage);
    // Connected before the first request below, so no state that follows from it is missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &EndConvScreen::onState);
    if (load) m_bloc->add(EndConvLoadRequest{});
}

EndConvScreen::~EndConvScreen() {
    // The pointer is shared, so dropping it need not end the state holder; it is closed outright.
    m_bloc->close();
}

QWidget *EndConvScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    const SwitchTextForm made = SwitchTextForm::build(
        m_context,
        {texts.endConvSwitch(), texts.endConvHint(), texts.endConvTextField(), texts.endConvStoreFailed(),
         texts.endConvOk()},
        QStringLiteral("endConv"), QStringLiteral("endConvText"), m_setup.dark, [this] { updateOk(); },
        [this] { confirm(); });
    m_flag = made.flag;
    m_message = made.text;
    m_storeFailed = made.storeFailed;
    m_ok = made.ok;
    return centeredColumn(made.form, kFormWidth, parent);
}

bool EndConvScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void EndConvScreen::onState() {
    showState(m_bloc->state());
}

void EndConvScreen::showState(const EndConvState &state) {
    showWidgetValuesState<EndConvLoaded, EndConvLoadFailed>(
        state, m_pages, m_loading, m_failed, [this](const EndConvLoaded &values) { draw(values); });
}

void EndConvScreen::draw(const EndConvLoaded &state) {
    // Later states must not refill the fields. If "Bye" was typed and its store is refused, the
    // state still carries the old text, yet the field keeps "Bye" for another try.
    const bool first = !m_loaded;
    m_loaded = state;
    if (first) {
        m_message->setPlainText(startingText(state));
        m_flag->setChecked(state.eoc);
    }
    m_ok->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    updateOk();
    // Focus moves only when the page changes, so a redraw during a store does not pull it out of
    // the text.
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_flag->setFocus();
    }
}

// The stored text, or, for a widget that has none yet, a first one in the language its visitors read.
QString EndConvScreen::startingText(const EndConvLoaded &state) const {
    if (!state.eocText.isEmpty()) return state.eocText;
    try {
        // The lookup throws for a language without translations; the text then comes in the
        // console's own language.
        return AppLocalizations::lookupAppLocalizations(state.lang)->endConvDefaultText();
    } catch (const std::invalid_argument &) {
        return m_context.texts().endConvDefaultText();
    }
}

bool EndConvScreen::hasUnsavedEdits() const {
    if (!m_loaded) return false;
    const QString text = m_message->toPlainText();
    // A widget without a stored text is unedited with either an empty field or the suggested text,
    // so opening it shows no OK. Turning the switch alone is an edit, and OK then stores the
    // suggested text too.
    const bool textKept =
        text == m_loaded->eocText || (m_loaded->eocText.isEmpty() && text == startingText(*m_loaded));
    return m_flag->isChecked() != m_loaded->eoc || !textKept;
}

void EndConvScreen::updateOk() {
    m_ok->setVisible(hasUnsavedEdits());
}

void EndConvScreen::confirm() {
    // A hidden OK means there is nothing to store, and a busy one that a store is already running.
    if (!m_ok->isVisible() || m_ok->isBusy()) return;
    m_bloc->add(EndConvSet{m_flag->isChecked(), m_message->toPlainText()});
}

void EndConvScreen::leave() {
    // Edits whose store is running are not asked about.
    if (hasUnsavedEdits() && !m_ok->isBusy()) {
        const QPointer<EndConvScreen> alive(this); // the question runs its own event loop
        if (!m_setup.confirmDiscard(this) || !alive) return;
    }
    Q_EMIT closeRequested();
}

void EndConvScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
