/*
 * Shows a widget's bot settings as a form and sends edits to a bloc that reads and stores them.
 * The constructor builds the pages, listens to the bloc and then asks for a load; each state comes
 * back through showState, which hands loaded values to draw. Two members carry the logic: m_loaded
 * is what the service holds and what differs() compares the fields with, while m_filled tells
 * whether the fields may still be overwritten. Any edit runs updateOk, so OK follows that
 * comparison, and confirm sends the fields back as one event.
 */
#include "ui/bot_config/bot_config.h"

#include "core/integer_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/bot_config/bloc/bot_config_bloc.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/form_parts.h"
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
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 600;
// Slider position until the first values arrive, shown as 90%. It equals the default of temp in
// BotConfigLoaded.
constexpr int kUnfilledCreativity = 9;

} // namespace

// m_setup is declared before m_bloc, so the bloc gets its widget from the member, after the
// parameter has been moved into it.
BotConfig::BotConfig(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(BotConfigBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.botCfgTitle(), m_setup.widget.name,
                                                   texts.botCfgLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &BotConfig::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(BotConfigEventGetData{}); });
    m_formPage = buildForm();
    m_pages->addWidget(m_formPage);
    // Connected before the load is asked for below, so no state of that load can be missed. A
    // signal only says that something changed; the state itself is read from the bloc.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(BotConfigEventGetData{});
}

BotConfig::~BotConfig() {
    // The bloc is held by shared_ptr, so dropping this screen's share need not end it; it is
    // closed explicitly.
    m_bloc->close();
}

QWidget *BotConfig::buildForm() {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(14);
    m_status = addSwitchRow(column, texts.botCfgStatus(), QStringLiteral("botStatus"), form);
    m_offline = addSwitchRow(column, texts.botCfgOffline(), QStringLiteral("botOffline"), form);
    for (ToggleSwitch *toggle : {m_status, m_offline})
        connect(toggle, &ToggleSwitch::toggled, this, &BotConfig::updateOk);

    auto *countRow = new QHBoxLayout;
    auto *countLabel = new QLabel(texts.botCfgMaxAnswers(), form);
    countLabel->setWordWrap(true);
    countRow->addWidget(countLabel, 1);
    m_maxAnswers = countField(QStringLiteral("botMaxAnswers"), form);
    m_maxAnswers->setAccessibleName(texts.botCfgMaxAnswers());
    m_context.focus().setGlobalFocous(m_maxAnswers, QStringLiteral("groupVisitCount"), false);
    connect(m_maxAnswers, &QLineEdit::textChanged, this, &BotConfig::updateOk);
    countRow->addWidget(m_maxAnswers);
    column->addLayout(countRow);

    auto *creativityRow = new QHBoxLayout;
    creativityRow->addWidget(new QLabel(texts.botCfgCreativity(), form), 1);
    m_percent = new QLabel(form);
    m_percent->setObjectName(QStringLiteral("botCreativityPercent"));
    // Keeps the number before the percent sign when the interface runs right to left.
    m_percent->setLayoutDirection(Qt::LeftToRight);
    creativityRow->addWidget(m_percent);
    column->addLayout(creativityRow);
    m_creativity = new QSlider(Qt::Horizontal, form);
    m_creativity->setObjectName(QStringLiteral("botCreativity"));
    m_creativity->setRange(0, 10);
    m_creativity->setPageStep(1);
    m_creativity->setTickPosition(QSlider::TicksBelow);
    m_creativity->setTickInterval(1);
    // Set before valueChanged is connected: the handler calls updateOk, which uses m_ok, and that
    // button is created only further down. For the same reason the percent label gets its first
    // text by hand below.
    m_creativity->setValue(kUnfilledCreativity);
    m_creativity->setAccessibleName(texts.botCfgCreativity());
    connect(m_creativity, &QSlider::valueChanged, this, [this](int value) {
        m_percent->setText(QStringLiteral("%1%").arg(value * 10));
        updateOk();
    });
    m_percent->setText(QStringLiteral("%1%").arg(kUnfilledCreativity * 10));
    column->addWidget(m_creativity);

    m_prompt = new QPlainTextEdit(form);
    TextDirectionFollower::follow(m_prompt);
    checkSpelling(m_prompt, m_context);
    m_prompt->setObjectName(QStringLiteral("botPrompt"));
    m_prompt->setPlaceholderText(texts.botCfgPrompt());
    m_prompt->setAccessibleName(texts.botCfgPrompt());
    // Tab moves on to the next control instead of typing a tab into the prompt.
    m_prompt->setTabChangesFocus(true);
    m_prompt->setMinimumHeight(160);
    m_context.focus().setGlobalFocous(m_prompt, QStringLiteral("promptController"), false);
    connect(m_prompt, &QPlainTextEdit::textChanged, this, &BotConfig::updateOk);
    column->addWidget(m_prompt);

    m_storeFailed = dangerLine(texts.botCfgStoreFailed(), m_setup.dark, form);
    m_storeFailed->setObjectName(QStringLiteral("botStoreFailed"));
    column->addWidget(m_storeFailed);
    m_ok = new BusyButton(texts.botCfgOk(), form);
    m_ok->setObjectName(QStringLiteral("botOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &BotConfig::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The shortcut calls confirm directly, past the button, so confirm itself has to check that OK
    // is visible and idle.
    onCtrlEnter(form, [this] { confirm(); });
    // The scrolling wrapper is returned, not the form: it is what m_pages holds and what draw
    // compares the current page with.
    return scrollingColumn(form, kFormWidth);
}

bool BotConfig::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void BotConfig::showState(const BotConfigState &state) {
    // Without loaded values differs() is false, so nothing can be confirmed while a read runs or
    // after it failed. draw sets m_loaded again.
    m_loaded.reset();
    // A new read fills the form again; until then what the operator typed stays, stored or not.
    if (!std::holds_alternative<BotConfigLoaded>(state)) m_filled = false;
    showWidgetValuesState<BotConfigLoaded, BotConfigLoadFailed>(
        state, m_pages, m_loading, m_failed, [this](const BotConfigLoaded &values) { draw(values); });
}

void BotConfig::draw(const BotConfigLoaded &state) {
    // Must come before fill: its setters trigger updateOk, which has to compare with the new
    // values, not the previous ones.
    m_loaded = state;
    // States that follow a store leave the fields alone. With 9 stored and the slider moved to 5,
    // a refused store brings 9 again; the slider stays at 5, differs() stays true and OK can be
    // pressed once more.
    if (!m_filled) fill(state);
    m_ok->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    updateOk();
    // Focus moves only when the form page is entered, so a state arriving during a store does not
    // pull the cursor out of the field in use.
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_status->setFocus();
    }
}

void BotConfig::fill(const BotConfigLoaded &state) {
    m_filled = true;
    m_prompt->setPlainText(state.prompt);
    m_status->setChecked(state.btact);
    m_offline->setChecked(state.btactWO);
    m_creativity->setValue(state.temp);
    m_maxAnswers->setText(QString::number(state.mrph));
}

// Text that gives no number counts as the stored one, so clearing the field alone is no
// difference: with 6 stored, differs() compares 6 with 6. Before anything is loaded the result is
// 0.
int BotConfig::maxAnswers() const {
    const std::optional<qint64> typed = parseInteger(m_maxAnswers->text());
    return typed ? int(*typed) : (m_loaded ? m_loaded->mrph : 0);
}

bool BotConfig::differs() const {
    return m_loaded && (m_prompt->toPlainText() != m_loaded->prompt ||
                        m_creativity->value() != m_loaded->temp || m_status->isChecked() != m_loaded->btact ||
                        m_offline->isChecked() != m_loaded->btactWO || maxAnswers() != m_loaded->mrph);
}

void BotConfig::updateOk() {
    // While a store runs the button stays even if the fields are set back to the stored values,
    // since it carries the busy mark.
    m_ok->setVisible(m_loaded && (m_loaded->saving || differs()));
}

// The prompt is one line where it is used: line breaks become sentence breaks, and the field shows so.
void BotConfig::confirm() {
    if (!m_ok->isVisible() || m_ok->isBusy() || !differs()) return;
    QString prompt = m_prompt->toPlainText();
    // "Be kind" and "Be short" on two lines become "Be kind.  Be short".
    prompt.replace(u'\n', QStringLiteral(".  "));
    // setPlainText resets the cursor and the undo history, so it runs only when a line break was
    // replaced. Showing the sent text also lets differs() become false once that text is the
    // stored one.
    if (prompt != m_prompt->toPlainText()) m_prompt->setPlainText(prompt);
    m_bloc->add(BotConfigEventSetData{double(m_creativity->value()), maxAnswers(), m_status->isChecked(),
                                      m_offline->isChecked(), prompt});
}

void BotConfig::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
