/*
 * Shows the operator's settings as one scrolling page and passes changes on as events. Most
 * controls add an event to the bloc, and each state it announces comes back through `showState`,
 * which fills in the sounds and the two notification switches and sets the OK button.
 * Close-to-tray and the waiting reminder are instead read from the bloc once, while the page is
 * built. Spell checking goes straight to its own object. The page must be built before the state
 * connection is made, because `showState` writes to its widgets.
 */
#include "ui/app_settings/app_settings_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "app/media_sound_player.h"
#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "core/service_address.h"
#include "ui/app_settings/bloc/app_settings_bloc.h"
#include "ui/app_settings/sound_row.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kContentWidth = 600;

} // namespace

// `m_bloc` is created from `m_setup.op`, so `m_setup` has to be declared before it in the class:
// members are initialised in that order, whatever the list here says.
AppSettingsScreen::AppSettingsScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(AppSettingsBloc::create(context.app(), m_setup.op)) {
    // A caller may bring its own player; one is made only when the setup has none.
    if (!m_setup.player) m_setup.player = std::make_shared<MediaSoundPlayer>();
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.appsTitle(), QString(), texts.appsSaveFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &AppSettingsScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_content = buildContent();
    m_pages->addWidget(m_content);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    // Asked for last, when the widgets and the connection are ready for the answer. With `load`
    // false the screen sends no load request itself.
    if (load) m_bloc->add(AppSettingsLoad{});
}

AppSettingsScreen::~AppSettingsScreen() {
    // Seconds typed and left without Return or a click elsewhere (Escape, the back arrow, the window
    // closing) are kept like the switches beside them.
    if (m_reminderSeconds->isModified()) takeReminderSeconds();
    m_bloc->close();
}

// Called once from the constructor, after the bloc exists, because some switches take their first
// position from it.
QWidget *AppSettingsScreen::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(10);
    column->addWidget(sectionHeading(texts.appsSounds(), page));
    m_newMessage = addSoundRow(column, texts.appsNewMessage(), page);
    // Second listener on the row: `addSoundRow` has already connected the preview, so a choice is
    // first played and then sent to the bloc.
    connect(m_newMessage, &SoundRow::soundChosen, this,
            [this](int sound) { m_bloc->add(AppSettingsNewMessageSound{sound}); });
    m_newVisitor = addSoundRow(column, texts.appsNewVisitor(), page);
    connect(m_newVisitor, &SoundRow::soundChosen, this,
            [this](int sound) { m_bloc->add(AppSettingsConversationFromVisitorSound{sound}); });
    m_inConversation = addSoundRow(column, texts.appsInConversation(), page);
    connect(m_inConversation, &SoundRow::soundChosen, this,
            [this](int sound) { m_bloc->add(AppSettingsConversationSound{sound}); });

    column->addSpacing(8);
    column->addWidget(sectionHeading(texts.appsNotifications(), page));
    m_waiting = addSwitchRow(column, texts.appsWaitingNotif(), QStringLiteral("appsWaiting"), page);
    connect(m_waiting, &ToggleSwitch::toggled, this,
            [this](bool on) { m_bloc->add(AppSettingsGetWaitingNotif{on}); });
    m_mine = addSwitchRow(column, texts.appsMyNotif(), QStringLiteral("appsMine"), page);
    connect(m_mine, &ToggleSwitch::toggled, this,
            [this](bool on) { m_bloc->add(AppSettingsGetMyNotif{on}); });
    m_closeToTray = addSwitchRow(column, texts.appsCloseToTray(), QStringLiteral("appsCloseToTray"), page);
    // Set before the connection below, so that the starting position is not sent back to the bloc
    // as a change.
    m_closeToTray->setChecked(m_bloc->closeToTray());
    connect(m_closeToTray, &ToggleSwitch::toggled, this,
            [this](bool on) { m_bloc->add(AppSettingsCloseToTray{on}); });
    addWaitingReminderRows(column, page);
    addSpellingRow(column, page);

    m_saveFailed = dangerLine(texts.appsSaveFailed(), m_setup.dark, page);
    m_saveFailed->setObjectName(QStringLiteral("appsSaveFailed"));
    column->addWidget(m_saveFailed);
    m_ok = new BusyButton(texts.appsOk(), page);
    m_ok->setObjectName(QStringLiteral("appsOk"));
    m_ok->setFixedSize(180, 46);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &AppSettingsScreen::save);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    addWidgetLinks(column, page);
    column->addStretch(1);
    // The shortcut does not go through the button, so `save` has to check for itself whether
    // saving is possible.
    onCtrlEnter(page, [this] { save(); });
    // The wrapped page is what the constructor keeps as `m_content`, and the one `showState`
    // compares with the visible page.
    return scrollingColumn(page, kContentWidth);
}

void AppSettingsScreen::addWaitingReminderRows(QVBoxLayout *column, QWidget *page) {
    const AppLocalizations &texts = m_context.texts();
    m_waitingReminder =
        addSwitchRow(column, texts.appsWaitingReminder(), QStringLiteral("appsWaitingReminder"), page);
    m_waitingReminder->setChecked(m_bloc->waitingReminder());
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(texts.appsWaitingReminderSeconds(), page);
    m_reminderSeconds = countField(QStringLiteral("appsReminderSeconds"), page);
    m_reminderSeconds->setText(QString::number(m_bloc->waitingReminderSeconds()));
    // The seconds can be edited only while the reminder is on; the handler below keeps this true
    // after each toggle.
    m_reminderSeconds->setEnabled(m_waitingReminder->isChecked());
    label->setBuddy(m_reminderSeconds);
    row->addWidget(label, 1);
    row->addWidget(m_reminderSeconds);
    column->addLayout(row);
    connect(m_waitingReminder, &ToggleSwitch::toggled, this, [this](bool on) {
        m_reminderSeconds->setEnabled(on);
        m_bloc->add(AppSettingsWaitingReminder{on});
    });
    // Qt emits this on Return and when the field loses the focus, not on each key typed.
    connect(m_reminderSeconds, &QLineEdit::editingFinished, this, &AppSettingsScreen::takeReminderSeconds);
}

// What the field shows afterwards is what the reminder keeps: within its bounds, or as before.
void AppSettingsScreen::takeReminderSeconds() {
    // Empty when the text gives no usable number. The field then goes back to the bloc's present
    // value and no event is added.
    const std::optional<int> seconds = AppSettingsBloc::reminderSecondsFrom(m_reminderSeconds->text());
    const int kept = seconds.value_or(m_bloc->waitingReminderSeconds());
    // Also clears the field's modified flag, which the destructor tests.
    m_reminderSeconds->setText(QString::number(kept));
    if (seconds) m_bloc->add(AppSettingsReminderSeconds{kept});
}

// Every sound row made here plays its choice; what the choice means for the settings is connected
// by the caller.
SoundRow *AppSettingsScreen::addSoundRow(QLayout *column, const QString &label, QWidget *page) {
    auto *row = new SoundRow(label, m_context.texts(), m_setup.dark, page);
    connect(row, &SoundRow::soundChosen, this, &AppSettingsScreen::preview);
    column->addWidget(row);
    return row;
}

void AppSettingsScreen::addSpellingRow(QVBoxLayout *column, QWidget *page) {
    SpellChecking *spelling = m_context.spelling;
    // Without a spell checker there is neither a heading nor a switch, and `m_spelling` is not
    // assigned here.
    if (!spelling) return;
    column->addSpacing(8);
    column->addWidget(sectionHeading(m_context.texts().appsWriting(), page));
    m_spelling = addSwitchRow(column, m_context.texts().appsSpellCheck(), QStringLiteral("appsSpelling"), page);
    // Comes before the connection, so showing the present setting does not set it again.
    m_spelling->setChecked(spelling->enabled());
    // Kept on this machine and applied at once, without the service's OK.
    connect(m_spelling, &ToggleSwitch::toggled, spelling, &SpellChecking::setEnabled);
}

void AppSettingsScreen::addWidgetLinks(QLayout *column, QWidget *page) {
    // Keeps the heading from standing over an empty list.
    if (m_setup.widgets.isEmpty()) return;
    const AppLocalizations &texts = m_context.texts();
    column->addItem(new QSpacerItem(0, 12));
    column->addWidget(sectionHeading(texts.appsElse(), page));
    for (const MWidget &widget : std::as_const(m_setup.widgets)) {
        QPushButton *link = textButton(texts.appsWidgetLink().arg(isolateFirstStrong(widget.name)),
                                       QStringLiteral("appsWidgetLink"), page);
        // The widget is captured by value, so the link does not depend on the loop variable or the
        // list. The grade is looked up at the click, not while the page is built.
        connect(link, &QPushButton::clicked, this, [this, widget] {
            // The opener is optional; when it is not set, a click does nothing.
            if (m_context.openers.widgetSettings)
                m_context.openers.widgetSettings(this, widget, gradeIn(widget), m_bloc->op(), {});
        });
        // Leading edge: the left in English, the right in Persian.
        column->addWidget(link);
        column->setAlignment(link, Qt::AlignLeft);
        m_links.append(link);
    }
}

// The first membership that fits both the widget and this operator gives the grade.
QString AppSettingsScreen::gradeIn(const MWidget &widget) const {
    const QString me = m_setup.op.au;
    for (const Di &membership : std::as_const(m_setup.memberships)) {
        // A match in either place is enough, and `op` is tested before it is read because it can
        // be empty.
        const bool mine = membership.opAu == me || (membership.op && membership.op->au == me);
        if (membership.au == widget.au && mine) return membership.grade;
    }
    // A membership that is not found must not open the widget with more than an answering operator has.
    return QStringLiteral("operator");
}

bool AppSettingsScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

// Runs on each state change, so it must be harmless to repeat while someone is using the page.
void AppSettingsScreen::showState(const AppSettingsState &state) {
    const auto *shown = std::get_if<AppSettingsLoadAll>(&state);
    // Any state other than the loaded one puts the loading page back in front.
    if (!shown) {
        m_pages->setCurrentWidget(m_loading);
        return;
    }
    const OperatorSettings &settings = shown->settings;
    m_newMessage->setSound(settings.newMessageSound);
    m_newVisitor->setSound(settings.newMessageFromVisitorSound);
    m_inConversation->setSound(settings.newMessageInConversation);
    {
        // Setting a switch emits `toggled`, which would come back to the bloc as if the operator
        // had changed it. The braces end the blocking right after both switches are set.
        const QSignalBlocker quietWaiting(m_waiting);
        const QSignalBlocker quietMine(m_mine);
        m_waiting->setChecked(settings.notifWaiting);
        m_mine->setChecked(settings.notifForMe);
    }
    // The button is there only while something is unsaved, and `save` relies on this.
    m_ok->setVisible(!shown->saved);
    m_ok->setBusy(shown->saving);
    setBannerVisible(m_saveFailed, shown->saveFailed);
    // The focus is moved only on arrival from the loading page. Done for every state, it would
    // pull the operator out of the field in use, such as the reminder seconds.
    if (m_pages->currentWidget() != m_content) {
        m_pages->setCurrentWidget(m_content);
        m_newMessage->setFocus();
    }
}

void AppSettingsScreen::preview(int sound) {
    // Silence is a choice like the others, but has no sound to fetch and play.
    if (sound == SoundRow::kSilent) return;
    m_setup.player->play(soundAddress(m_context.app().config().serviceBaseAddress, sound));
}

void AppSettingsScreen::save() {
    // A hidden button means nothing is left to save, and a busy one that a save is under way, so
    // Ctrl+Enter cannot start a second. isHidden is used because it reports the button's own
    // state, even when a parent is not shown.
    if (m_ok->isHidden() || m_ok->isBusy()) return;
    m_bloc->add(AppSettingsSave{});
}

void AppSettingsScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        // Only asks to be closed; seconds still being typed are taken in the destructor.
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
