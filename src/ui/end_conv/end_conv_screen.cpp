#include "ui/end_conv/end_conv_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/end_conv/bloc/end_conv_bloc.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_values_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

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
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &EndConvScreen::onState);
    if (load) m_bloc->add(EndConvLoadRequest{});
}

EndConvScreen::~EndConvScreen() {
    m_bloc->close();
}

QWidget *EndConvScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    m_flag = addSwitchRow(column, texts.endConvSwitch(), QStringLiteral("endConvSwitch"), form);
    connect(m_flag, &ToggleSwitch::toggled, this, &EndConvScreen::updateOk);
    auto *hint = new QLabel(texts.endConvHint(), form);
    hint->setProperty("role", QStringLiteral("muted"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    m_message = new QPlainTextEdit(form);
    TextDirectionFollower::follow(m_message);
    checkSpelling(m_message, m_context);
    m_message->setObjectName(QStringLiteral("endConvMessage"));
    m_message->setTabChangesFocus(true);
    m_message->setAccessibleName(texts.endConvTextField());
    m_context.focus().setGlobalFocous(m_message, QStringLiteral("endConvText"), false);
    connect(m_message, &QPlainTextEdit::textChanged, this, &EndConvScreen::updateOk);
    column->addWidget(m_message, 1);
    m_storeFailed = dangerLine(texts.endConvStoreFailed(), m_setup.dark, form);
    column->addWidget(m_storeFailed);
    m_ok = new BusyButton(texts.endConvOk(), form);
    m_ok->setObjectName(QStringLiteral("endConvOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &EndConvScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    onCtrlEnter(form, [this] { confirm(); });
    return centeredColumn(form, kFormWidth, parent);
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
    const bool first = !m_loaded;
    m_loaded = state;
    if (first) {
        m_message->setPlainText(startingText(state));
        m_flag->setChecked(state.eoc);
    }
    m_ok->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    updateOk();
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_flag->setFocus();
    }
}

// The stored text, or, for a widget that has none yet, a first one in the language its visitors read.
QString EndConvScreen::startingText(const EndConvLoaded &state) const {
    if (!state.eocText.isEmpty()) return state.eocText;
    try {
        return AppLocalizations::lookupAppLocalizations(state.lang)->endConvDefaultText();
    } catch (const std::invalid_argument &) {
        return m_context.texts().endConvDefaultText();
    }
}

bool EndConvScreen::hasUnsavedEdits() const {
    if (!m_loaded) return false;
    const QString text = m_message->toPlainText();
    const bool textKept =
        text == m_loaded->eocText || (m_loaded->eocText.isEmpty() && text == startingText(*m_loaded));
    return m_flag->isChecked() != m_loaded->eoc || !textKept;
}

void EndConvScreen::updateOk() {
    m_ok->setVisible(hasUnsavedEdits());
}

void EndConvScreen::confirm() {
    if (!m_ok->isVisible() || m_ok->isBusy()) return;
    m_bloc->add(EndConvSet{m_flag->isChecked(), m_message->toPlainText()});
}

void EndConvScreen::leave() {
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
