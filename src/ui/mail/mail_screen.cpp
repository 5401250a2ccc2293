#include "ui/mail/mail_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/mail/bloc/mail_screen_bloc.h"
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
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_values_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 500;

// Replaces every NAME, in capitals only: "Mail from NAME" with "Shop" gives "Mail from Shop". The
// text is taken by value because replace changes it in place.
QString withName(QString text, const QString &name) {
    return text.replace(QStringLiteral("NAME"), name);
}

} // namespace

MailScreen::MailScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(MailScreenBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.mailScreenTitle(), m_setup.widget.name,
                                                   texts.mailLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &MailScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(MailScreenLoadRequest{}); });
    m_formPage = buildForm(m_pages);
    m_pages->addWidget(m_formPage);
    // Connected after buildForm, since draw uses the widgets made there, and before the load
    // request, so that no state change is missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(MailScreenLoadRequest{});
}

MailScreen::~MailScreen() {
    m_bloc->close();
}

QWidget *MailScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    m_on = addSwitchRow(column, texts.mailSwitch(), QStringLiteral("mailSwitch"), form);
    connect(m_on, &ToggleSwitch::toggled, this, &MailScreen::updateOk);
    column->addWidget(new QLabel(texts.mailTitleLabel(), form));
    m_title = new QLineEdit(form);
    m_title->setObjectName(QStringLiteral("mailTitle"));
    m_title->setAccessibleName(texts.mailTitleLabel());
    m_title->setMinimumHeight(40);
    m_context.focus().setGlobalFocous(m_title, QStringLiteral("mailTitle"), false);
    connect(m_title, &QLineEdit::textChanged, this, &MailScreen::updateOk);
    column->addWidget(m_title);
    m_text = new QPlainTextEdit(form);
    TextDirectionFollower::follow(m_text);
    checkSpelling(m_text, m_context);
    m_text->setObjectName(QStringLiteral("mailContentText"));
    m_text->setPlaceholderText(texts.mailContentHint());
    m_text->setAccessibleName(texts.mailContentHint());
    m_text->setTabChangesFocus(true);
    m_context.focus().setGlobalFocous(m_text, QStringLiteral("mailContentText"), false);
    connect(m_text, &QPlainTextEdit::textChanged, this, &MailScreen::updateOk);
    m_text->setMinimumHeight(140);
    m_text->setMaximumHeight(260);
    column->addWidget(m_text);
    m_storeFailed = dangerLine(texts.mailStoreFailed(), m_setup.dark, form);
    m_storeFailed->setObjectName(QStringLiteral("mailStoreFailed"));
    column->addWidget(m_storeFailed);
    m_ok = new BusyButton(texts.mailOk(), form);
    m_ok->setObjectName(QStringLiteral("mailOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &MailScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    onCtrlEnter(form, [this] { confirm(); });
    return centeredColumn(form, kFormWidth, parent);
}

bool MailScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void MailScreen::showState(const MailScreenState &state) {
    // Cleared first, so that on the loading and failed pages there is nothing to compare with and
    // updateOk hides OK; draw sets it again.
    m_loaded.reset();
    showWidgetValuesState<MailScreenLoaded, MailScreenLoadFailed>(
        state, m_pages, m_loading, m_failed, [this](const MailScreenLoaded &values) { draw(values); });
}

void MailScreen::draw(const MailScreenLoaded &state) {
    m_loaded = state;
    if (m_title->text().isEmpty() && m_text->toPlainText().isEmpty() && !m_on->isChecked()) fill(state);
    m_ok->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    updateOk();
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_on->setFocus();
    }
}

// An empty stored text reads as the default with the widget's name, which differs from what is stored, so
// OK shows at once and offers to store it.
void MailScreen::fill(const MailScreenLoaded &state) {
    const AppLocalizations &texts = m_context.texts();
    const QString &name = m_bloc->widget().name;
    m_title->setText(state.title.isEmpty() ? withName(texts.mailDefaultTitle(), name) : state.title);
    m_text->setPlainText(state.text.isEmpty() ? withName(texts.mailDefaultText(), name) : state.text);
    m_on->setChecked(state.on);
}

void MailScreen::updateOk() {
    // m_loaded is tested first, as it can be empty. With "Hi" stored as the title, typing "Hi!"
    // shows OK and deleting the "!" hides it again.
    m_ok->setVisible(m_loaded && (m_on->isChecked() != m_loaded->on || m_title->text() != m_loaded->title ||
                                  m_text->toPlainText() != m_loaded->text));
}

void MailScreen::confirm() {
    // A hidden OK means there is nothing to store or the form is not on screen, and a busy one
    // means a store is still running.
    if (!m_ok->isVisible() || m_ok->isBusy()) return;
    m_bloc->add(MailScreenSet{m_on->isChecked(), m_title->text(), m_text->toPlainText()});
}

// Escape asks to close just as the back button does, without storing the edits; other keys keep
// their usual handling.
void MailScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
