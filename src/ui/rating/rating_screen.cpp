#include "ui/rating/rating_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/rating/bloc/rating_bloc.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/text_direction_follower.h"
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
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &RatingScreen::onState);
    if (load) m_bloc->add(RatingLoadRequest{});
}

RatingScreen::~RatingScreen() {
    m_bloc->close();
}

QWidget *RatingScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    m_flag = addSwitchRow(column, texts.ratingShowSwitch(), QStringLiteral("ratingSwitch"), form);
    connect(m_flag, &ToggleSwitch::toggled, this, &RatingScreen::updateOk);
    m_message = new QPlainTextEdit(form);
    TextDirectionFollower::follow(m_message);
    checkSpelling(m_message, m_context);
    m_message->setObjectName(QStringLiteral("ratingMessage"));
    m_message->setTabChangesFocus(true);
    m_message->setAccessibleName(texts.ratingMessageField());
    m_context.focus().setGlobalFocous(m_message, QStringLiteral("ratingContentText"), false);
    connect(m_message, &QPlainTextEdit::textChanged, this, &RatingScreen::updateOk);
    column->addWidget(m_message, 1);
    m_storeFailed = dangerLine(texts.ratingStoreFailed(), m_setup.dark, form);
    column->addWidget(m_storeFailed);
    m_ok = new BusyButton(texts.ratingOk(), form);
    m_ok->setObjectName(QStringLiteral("ratingOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &RatingScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    onCtrlEnter(form, [this] { confirm(); });
    return centeredColumn(form, kFormWidth, parent);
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
    m_loaded = state;
    if (m_message->toPlainText().isEmpty()) {
        m_message->setPlainText(state.ratingmessage.isEmpty() ? m_context.texts().ratingDefaultMessage()
                                                              : state.ratingmessage);
        m_flag->setChecked(state.rating);
    }
    m_ok->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    updateOk();
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_flag->setFocus();
    }
}

void RatingScreen::updateOk() {
    m_ok->setVisible(m_loaded && (m_flag->isChecked() != m_loaded->rating ||
                                  m_message->toPlainText() != m_loaded->ratingmessage));
}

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
