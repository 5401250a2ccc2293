/*
 * Lets the operator switch a widget's rating question on or off and edit its text. States from the
 * bloc reach draw, which fills the form and remembers the service's values in m_loaded. Each edit
 * is compared with those values, and the OK button is visible only while they differ. Confirming
 * sends both values at once, and the state that follows brings the new values to compare with.
 */
#include "ui/rating/rating_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/rating/bloc/rating_bloc.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_text_form.h"
#include "ui/utils/theme.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_values_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 500;

} // namespace

// The bloc is created from m_setup.widget, not from `setup`, which has been moved from by then;
// this relies on m_setup being declared before m_bloc.
RatingScreen::RatingScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(RatingBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.ratingTitle(), m_setup.widget.name,
                                                   texts.ratingLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &RatingScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(RatingLoadRequest{}); });
    m_formPage = buildForm(m_pages);
    m_pages->addWidget(m_formPage);
    // Connected ahead of the first request, so no early state is lost.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &RatingScreen::onState);
    if (load) m_bloc->add(RatingLoadRequest{});
}

RatingScreen::~RatingScreen() {
    m_bloc->close();
}

QWidget *RatingScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    const SwitchTextForm made = SwitchTextForm::build(
        m_context,
        {texts.ratingShowSwitch(), QString(), texts.ratingMessageField(), texts.ratingStoreFailed(),
         texts.ratingOk()},
        QStringLiteral("rating"), QStringLiteral("ratingContentText"), m_setup.dark, [this] { updateOk(); },
        [this] { confirm(); });
    // The screen keeps pointers to the parts it reads or changes later; the callbacks given above
    // use them too.
    m_flag = made.flag;
    m_message = made.text;
    m_storeFailed = made.storeFailed;
    m_ok = made.ok;
    return centeredColumn(made.form, kFormWidth, parent);
}

bool RatingScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void RatingScreen::onState() {
    showState(m_bloc->state());
}

void RatingScreen::showState(const RatingState &state) {
    showWidgetValuesState<RatingLoaded, RatingLoadFailed>(
        state, m_pages, m_loading, m_failed, [this](const RatingLoaded &values) { draw(values); });
}

void RatingScreen::draw(const RatingLoaded &state) {
    // Set before the fields are filled, because updateOk compares the fields with it.
    m_loaded = state;
    // An empty message marks a form to fill. Later states, such as saving or a failed store, find
    // text there and leave both the message and the switch as the operator set them.
    if (m_message->toPlainText().isEmpty()) {
        m_message->setPlainText(state.ratingmessage.isEmpty() ? m_context.texts().ratingDefaultMessage()
                                                              : state.ratingmessage);
        m_flag->setChecked(state.rating);
    }
    m_ok->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    updateOk();
    // The switch takes the focus only when the form page comes up, not on each later state.
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_flag->setFocus();
    }
}

// If the service holds an empty message, the form shows the default text instead; that differs
// from the empty one, so OK appears at once and the default can be stored.
void RatingScreen::updateOk() {
    m_ok->setVisible(m_loaded && (m_flag->isChecked() != m_loaded->rating ||
                                  m_message->toPlainText() != m_loaded->ratingmessage));
}

// A hidden OK button means there is nothing to store, so visibility serves as the test for changes
// here, and a busy one means a store is already running.
void RatingScreen::confirm() {
    if (!m_ok->isVisible() || m_ok->isBusy()) return;
    m_bloc->add(RatingSet{m_flag->isChecked(), m_message->toPlainText()});
}

void RatingScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
