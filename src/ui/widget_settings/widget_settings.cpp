/*
 * Builds the hub page of one widget: a training banner, a row for each settings entry the grade
 * may see, and the screens those rows open. The state holder reads the widget, showState() picks
 * the loading, failed or content page, and draw() keeps the loaded state in m_shown. Presses and
 * pictures work from m_shown, so they do nothing until a first load has succeeded. A press goes
 * through press(), which refuses, opens a link, asks for confirmation or calls openScreen().
 * Screens that may change what the hub shows trigger a new load when they close.
 */
#include "ui/widget_settings/widget_settings.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "core/service_address.h"
#include "ui/asign/asign_screen.h"
#include "ui/bot_charge/widget_bot_charge.h"
#include "ui/bot_config/bot_config.h"
#include "ui/departements/departements_screen.h"
#include "ui/dialog_flow/dialog_flow_screen.h"
#include "ui/end_conv/end_conv_screen.h"
#include "ui/group_mess/group_mess_screen.h"
#include "ui/help_center/help_center_settings_screen.h"
#include "ui/hooks/hooks_list_screen.h"
#include "ui/install_widget/install_widget_screen.h"
#include "ui/mail/mail_screen.h"
#include "ui/menu_maker/menu_maker_screen.h"
#include "ui/offline_mode/offline_mode_screen.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/quick_reply/quick_reply_screen.h"
#include "ui/rating/rating_screen.h"
#include "ui/start_conv/start_conv_screen.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"
#include "ui/wi_delete/wi_delete_screen.h"
#include "ui/wi_operators/wi_operators.h"
#include "ui/widget_analytics/widget_analytics_screen.h"
#include "ui/widget_info/widget_info_screen.h"
#include "ui/widget_settings/bloc/wi_settings_bloc.h"
#include "ui/widget_settings/hub_row.h"
#include "ui/widget_settings/training_banner.h"
#include "ui/working_hours/working_hours_screen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

using Entry = WidgetSettings::Entry;

constexpr int kColumnWidth = 600;
constexpr int kWidgetPicture = 50;
constexpr int kAvatar = 55;
// The number of picture slots in the operators row; a widget with more memberships shows its first
// three.
constexpr int kAvatars = 3;

// What an answering operator may not see, and which screens may change what the hub shows.
bool hiddenFromOperators(Entry entry) {
    switch (entry) {
    case Entry::EditWidget:
    case Entry::Operators:
    case Entry::WidgetStatistics:
    case Entry::MyStatistics:
    case Entry::QuickReply:
    case Entry::Install:
    case Entry::Api:
        return false;
    // Hidden is the default, so a new entry stays out of an operator's sight until it is listed
    // above.
    default:
        return true;
    }
}

// True makes openScreen() load the widget again once the entry's screen closes. For the bot
// answers and the help center this also works out anew whether training is needed, because the
// load compares the stored moments again.
bool refreshesOnReturn(Entry entry) {
    switch (entry) {
    case Entry::EditWidget:
    case Entry::Operators:
    case Entry::Departments:
    case Entry::WidgetStatistics:
    case Entry::AiCharge:
    case Entry::AiConfig:
    case Entry::BotAnswers:
    case Entry::HelpCenter:
    case Entry::Hooks:
    case Entry::MenuMessage:
    case Entry::Assign:
    case Entry::GroupMessage:
    case Entry::BeforeStart:
    case Entry::Offline:
    case Entry::Mail:
    // The hub's copy of the widget is what the next screen stores; it must hold these hours.
    case Entry::WorkingHour:
        return true;
    default:
        return false;
    }
}

QLabel *pictureLabel(int size, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setFixedSize(size, size);
    // The picture lies on a row that is itself the button, so presses have to pass through to it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

WidgetSettings::WidgetSettings(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WiSettingsBloc::create(context.app())) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.wiSettingsTitle(), QString(),
                                                   texts.wiSettingsLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WidgetSettings::closeRequested);
    // Set before buildContent(), which uses the page stack as the parent of its scroll area.
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this,
            [this] { m_bloc->add(WiSettingsLoadData{m_setup.widgetAu}); });
    // The content exists before any state can arrive, because draw() writes straight into the
    // banner, the labels and the rows made here.
    m_content = buildContent();
    m_pages->addWidget(m_content);
    // Pictures may arrive after the state was drawn; each arrival paints them again from m_shown.
    connect(&context.pictures(), &PictureCache::ready, this, &WidgetSettings::refreshPictures);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    // Added last, when the slot for state changes is already connected. Without `load` the screen
    // waits for a state given to showState().
    if (load) m_bloc->add(WiSettingsLoadData{m_setup.widgetAu});
}

WidgetSettings::~WidgetSettings() {
    // Closed here, while the pages and labels that its state changes draw into still exist.
    m_bloc->close();
}

bool WidgetSettings::shownTo(Entry entry, const QString &grade) {
    // Only the operator grade is restricted; other grades see every entry. The rows for editing
    // the widget and for operators are added without asking this, and press() refuses them for
    // that grade instead.
    return !isOperatorGrade(grade) || !hiddenFromOperators(entry);
}

QWidget *WidgetSettings::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    auto *scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *column = new QWidget;
    // addRow() and addGroup() append to this layout and take their parent from it, so it has to be
    // installed on the column before the first row is made.
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 16, 0, 24);
    m_column->setSpacing(4);
    m_banner = new TrainingBanner(column);
    m_banner->hide();
    connect(m_banner, &TrainingBanner::pressed, this, [this] { m_bloc->add(WiSettingsEmbeddingClicked{}); });
    m_column->addWidget(m_banner);
    m_column->addSpacing(8);

    // Both top rows get an empty title, because their leading space says what they are: the
    // widget's picture and name here, the operators' pictures in the next one.
    HubRow *widgetRow = addRow(Entry::EditWidget, QString());
    m_widgetPicture = pictureLabel(kWidgetPicture, widgetRow);
    m_widgetName = new QLabel(widgetRow);
    m_widgetName->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_widgetName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    widgetRow->leading()->addWidget(m_widgetPicture);
    widgetRow->leading()->addSpacing(8);
    widgetRow->leading()->addWidget(m_widgetName);
    HubRow *operatorsRow = addRow(Entry::Operators, QString());
    // The slots are made once and stay hidden; draw() shows as many as there are memberships, so a
    // reload never adds or removes labels.
    for (int i = 0; i < kAvatars; ++i) {
        QLabel *avatar = pictureLabel(kAvatar, operatorsRow);
        avatar->hide();
        operatorsRow->leading()->addWidget(avatar);
        m_avatars.append(avatar);
    }

    addGroup(QString(),
             {Entry::Departments, Entry::WidgetStatistics, Entry::MyStatistics, Entry::QuickReply});
    addGroup(texts.wiSettingsSupportData(),
             {Entry::AiCharge, Entry::AiConfig, Entry::BotAnswers, Entry::HelpCenter});
    addGroup(texts.wiSettingsOptions(), {Entry::Hooks, Entry::MenuMessage, Entry::Assign, Entry::GroupMessage,
                                         Entry::Mail, Entry::Rating});
    addGroup(texts.wiSettingsScenarios(),
             {Entry::BeforeStart, Entry::Offline, Entry::EndOfConversation, Entry::WorkingHour});
    addGroup(texts.wiSettingsAdvanced(), {Entry::Install, Entry::Api, Entry::Delete});
    m_column->addStretch(1);
    scroll->setWidget(centeredColumn(column, kColumnWidth, scroll));
    return scroll;
}

void WidgetSettings::addGroup(const QString &heading, std::initializer_list<Entry> entries) {
    // Entries are filtered before the heading is made, so a group with nothing left shows no
    // heading either. For an operator the support data, options and scenarios groups vanish, while
    // the advanced group keeps Install and Api and loses Delete.
    QList<Entry> shown;
    for (Entry entry : entries) {
        if (shownTo(entry, m_setup.grade)) shown.append(entry);
    }
    if (shown.isEmpty()) return;
    if (!heading.isEmpty()) {
        auto *label = new QLabel(heading, m_column->parentWidget());
        label->setProperty("role", QStringLiteral("muted"));
        label->setContentsMargins(12, 16, 12, 4);
        m_column->addWidget(label);
    }
    for (Entry entry : shown)
        addRow(entry, entryTitle(entry));
}

HubRow *WidgetSettings::addRow(Entry entry, const QString &title) {
    const AppLocalizations &texts = m_context.texts();
    // The two top rows name their action because they have no title; all other rows say "more"
    // beside their own title.
    const QString action = entry == Entry::EditWidget  ? texts.wiSettingsEditWidget()
                           : entry == Entry::Operators ? texts.wiSettingsOperators()
                                                       : texts.wiSettingsMore();
    auto *row = new HubRow(title, action, m_setup.dark, m_column->parentWidget());
    // The name holds the enum's number, so reordering the entries changes the names by which rows
    // can be found.
    row->setObjectName(QStringLiteral("hubEntry%1").arg(int(entry)));
    if (!available(entry)) {
        row->setEnabled(false);
        row->setToolTip(texts.wiSettingsNotYet());
    }
    connect(row, &HubRow::clicked, this, [this, entry] { press(entry); });
    // draw() looks up the row for editing the widget here without checking for null, so that row
    // must be added whatever the grade.
    m_rows.insert(entry, row);
    m_column->addWidget(row);
    return row;
}

// There is no default case, which lets a compiler warn about an entry without a title; such an
// entry would get an empty one.
QString WidgetSettings::entryTitle(Entry entry) const {
    const AppLocalizations &t = m_context.texts();
    switch (entry) {
    case Entry::EditWidget:
        return t.wiSettingsEditWidget();
    case Entry::Operators:
        return t.wiSettingsOperators();
    case Entry::Departments:
        return t.wiSettingsDepartments();
    case Entry::WidgetStatistics:
        return t.wiSettingsWidgetStatistics();
    case Entry::MyStatistics:
        return t.wiSettingsMyStatistics();
    case Entry::QuickReply:
        return t.wiSettingsQuickReply();
    case Entry::AiCharge:
        return t.wiSettingsAiCharge();
    case Entry::AiConfig:
        return t.wiSettingsAiConfig();
    case Entry::BotAnswers:
        return t.wiSettingsBotAnswers();
    case Entry::HelpCenter:
        return t.wiSettingsHelpCenter();
    case Entry::Hooks:
        return t.wiSettingsHooks();
    case Entry::MenuMessage:
        return t.wiSettingsMenuMessage();
    case Entry::Assign:
        return t.wiSettingsAssign();
    case Entry::GroupMessage:
        return t.wiSettingsGroupMessage();
    case Entry::Mail:
        return t.wiSettingsMail();
    case Entry::Rating:
        return t.wiSettingsRating();
    case Entry::BeforeStart:
        return t.wiSettingsBeforeStart();
    case Entry::Offline:
        return t.wiSettingsOffline();
    case Entry::EndOfConversation:
        return t.wiSettingsEndOfConversation();
    case Entry::WorkingHour:
        return t.wiSettingsWorkingHour();
    case Entry::Install:
        return t.wiSettingsInstall();
    case Entry::Api:
        return t.wiSettingsApi();
    case Entry::Delete:
        return t.wiSettingsDelete();
    }
    return {};
}

// The screens that exist in this version; the rest are shown disabled rather than doing nothing.
bool WidgetSettings::available(Entry entry) const {
    switch (entry) {
    case Entry::Operators:
    case Entry::EditWidget:
    case Entry::Assign:
    case Entry::Departments:
    case Entry::WidgetStatistics:
    case Entry::MyStatistics:
    case Entry::WorkingHour:
    case Entry::QuickReply:
    case Entry::Rating:
    case Entry::AiCharge:
    case Entry::AiConfig:
    case Entry::BotAnswers:
    case Entry::HelpCenter:
    case Entry::Hooks:
    case Entry::MenuMessage:
    case Entry::GroupMessage:
    case Entry::Mail:
    case Entry::BeforeStart:
    case Entry::Offline:
    case Entry::EndOfConversation:
    case Entry::Install:
    case Entry::Api:
    case Entry::Delete:
        return true;
    // A new entry starts out disabled, with the "not yet" tooltip from addRow(), until it is
    // listed above and has a case in openScreen().
    default:
        return false;
    }
}

void WidgetSettings::press(Entry entry) {
    // Checked again although unavailable rows are disabled, so the rule also holds for a call that
    // does not come from a click. Without a loaded state there is no widget to hand to a screen.
    if (!available(entry) || !m_shown) return;
    const AppLocalizations &texts = m_context.texts();
    // These two rows are drawn for every grade because they also show the widget and its
    // operators; an operator who presses one gets this explanation instead of the screen.
    if ((entry == Entry::EditWidget || entry == Entry::Operators) && isOperatorGrade(m_setup.grade)) {
        oneBtnDialog(this, texts.wiSettingsDeniedTitle(), texts.wiSettingsDeniedText(), texts.wiSettingsOk());
        return;
    }
    // The API entry is a page of the service opened as a link, so openScreen() has no case for it.
    if (entry == Entry::Api) {
        openLink(this,
                 QUrl(serviceAddress(m_context.app().config().serviceBaseAddress, QStringLiteral("/doc"))),
                 texts);
        return;
    }
    if (entry == Entry::Delete) {
        confirmDelete();
        return;
    }
    openScreen(entry);
}

void WidgetSettings::openScreen(Entry entry) {
    if (!m_context.navigator || !m_shown) return;
    // The hub may be gone by the time the opened screen closes; the guarded pointer then reads as
    // null and the callback does nothing.
    const QPointer<WidgetSettings> self(this);
    // Stays empty for entries that do not refresh the hub, and is handed to the navigator that
    // way.
    std::function<void()> closed;
    if (refreshesOnReturn(entry)) {
        closed = [self] {
            if (self) self->m_bloc->add(WiSettingsLoadData{self->m_setup.widgetAu});
        };
    }
    // This is the widget as last drawn, not a fresh read. Most screens below start from it, which
    // is why the ones that change it must cause a reload before the next screen is opened.
    const MWidget &widget = m_shown->widget;
    switch (entry) {
    case Entry::EditWidget:
        // Gets only the code and reads the widget itself. The two empty choosers select its
        // defaults: the desktop's file dialog, and the help center opened to attach an article.
        m_context.navigator->open(new WidgetInfoScreen(m_context, {widget.au, m_setup.dark, {}, {}}), closed);
        break;
    case Entry::Operators:
        m_context.navigator->open(new WiOperators(m_context, {widget.au, widget.name, m_setup.dark}), closed);
        break;
    case Entry::Assign:
        m_context.navigator->open(new AsignScreen(m_context, {widget, m_setup.dark, {}}), closed);
        break;
    case Entry::Departments:
        m_context.navigator->open(new DepartementsScreen(m_context, {widget, m_setup.dark, {}, {}}), closed);
        break;
    case Entry::WidgetStatistics:
        m_context.navigator->open(new WidgetAnalyticsScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::MyStatistics:
        // Statistics of the one operator held in the setup, limited to this widget.
        m_context.navigator->open(
            new OpAnalyticsScreen(m_context, {m_setup.op, widget.au, m_setup.dark, widget.name}), closed);
        break;
    case Entry::WorkingHour:
        m_context.navigator->open(new WorkingHoursScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::QuickReply:
        m_context.navigator->open(new QuickReplyScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::Rating:
        m_context.navigator->open(new RatingScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::AiCharge:
        m_context.navigator->open(new WidgetBotCharge(m_context, {widget, m_setup.dark, {}}), closed);
        break;
    case Entry::AiConfig:
        m_context.navigator->open(new BotConfig(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::GroupMessage:
        m_context.navigator->open(new GroupMessScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::BotAnswers:
        m_context.navigator->open(new DialogFlowScreen(m_context, {widget.au, m_setup.dark}), closed);
        break;
    case Entry::HelpCenter:
        m_context.navigator->open(new HelpCenterSettingsScreen(m_context, {widget, m_setup.dark, false}),
                                  closed);
        break;
    case Entry::Hooks:
        m_context.navigator->open(new HooksListScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::MenuMessage:
        m_context.navigator->open(new MenuMakerScreen(m_context, {widget, m_setup.dark, {}, {}, {}, {}, {}}),
                                  closed);
        break;
    case Entry::Mail:
        m_context.navigator->open(new MailScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::BeforeStart:
        m_context.navigator->open(new StartConvScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::Offline:
        m_context.navigator->open(new OfflineModeScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    case Entry::EndOfConversation:
        m_context.navigator->open(new EndConvScreen(m_context, {widget, m_setup.dark, {}}), closed);
        break;
    case Entry::Install:
        m_context.navigator->open(new InstallWidgetScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    // Reached through confirmDelete() only; press() never passes this entry on directly.
    case Entry::Delete:
        m_context.navigator->open(new WiDeleteScreen(m_context, {widget, m_setup.dark}), closed);
        break;
    default:
        break;
    }
}

void WidgetSettings::confirmDelete() {
    const AppLocalizations &texts = m_context.texts();
    // The second button answers 1, so any other result counts as a no. Both questions must be
    // answered with yes, and even then nothing is deleted here: the delete screen is opened.
    if (twoBtnDialog(this, texts.wiSettingsWarning(), texts.wiSettingsDeleteAsk(), texts.wiSettingsNo(),
                     texts.wiSettingsYesDelete()) != 1)
        return;
    if (twoBtnDialog(this, texts.wiSettingsAlert(), texts.wiSettingsDeleteAlert(), texts.wiSettingsNo(),
                     texts.wiSettingsYesDelete()) != 1)
        return;
    openScreen(Entry::Delete);
}

// A load emits nothing while it reads, so after a screen closes the old content stays up until the
// new state replaces it, without a flash of the loading page. The loading page belongs to the
// initial state.
void WidgetSettings::showState(const WiSettingsState &state) {
    if (const auto *loaded = std::get_if<WiSettingsLoaded>(&state)) {
        draw(*loaded);
    } else if (std::holds_alternative<WiSettingsClose>(state)) {
        m_pages->setCurrentWidget(m_failed);
    } else {
        m_pages->setCurrentWidget(m_loading);
    }
}

void WidgetSettings::draw(const WiSettingsLoaded &state) {
    // Has to be read before m_shown is assigned, since it tells the first drawing from a reload.
    const bool first = !m_shown;
    m_shown = state;
    const AppLocalizations &texts = m_context.texts();
    // Training keeps trainingNeeded set while it runs and after it fails, so the banner remains
    // and only its look and text change. It goes away once the new ids are stored.
    setBannerVisible(m_banner, state.trainingNeeded);
    // Running is asked first, then failed; the waiting text is what remains.
    m_banner->setLook(state.trainingRunning, state.trainingRunning  ? texts.wiSettingsTrainRunning()
                                             : state.trainingFailed ? texts.wiSettingsTrainFailed()
                                                                    : texts.wiSettingsTrainWaiting());
    m_widgetName->setText(state.widget.name);
    // Its pictures and the widget's name are what the row shows; the reader says the name, then the action.
    HubRow *widgetRow = m_rows.value(Entry::EditWidget);
    // The row was made without a title and so was named by its action; now that the widget's name
    // is known it takes over, and the action moves to the description.
    widgetRow->setAccessibleName(state.widget.name.isEmpty() ? texts.wiSettingsEditWidget()
                                                             : state.widget.name);
    widgetRow->setAccessibleDescription(texts.wiSettingsEditWidget());
    // With two memberships slots 0 and 1 are shown and slot 2 is hidden; with five all three are
    // shown. Slots are also hidden again when a reload brings fewer.
    for (int i = 0; i < m_avatars.size(); ++i)
        m_avatars[i]->setVisible(i < state.memberships.size());
    // Needs m_shown from above, and runs before the page is switched so that the content appears
    // with its pictures set.
    refreshPictures();
    m_pages->setCurrentWidget(m_content);
    // Only the first drawing sets the focus; a reload leaves it on the row the user came back to.
    if (first) m_rows.value(Entry::EditWidget)->setFocus();
}

void WidgetSettings::refreshPictures() {
    // The picture cache serves other screens too and may report a picture before this widget has
    // been loaded.
    if (!m_shown) return;
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const auto address = [&base](const QString &name) { return servicePicture(base, name); };
    const WiConfig &config = m_shown->widget.config;
    // A widget without a colour takes the primary colour of the light theme, even when the hub
    // itself is dark.
    const QColor colour = config.color.value_or(Theme::forMode(false).primary());
    const QPixmap widgetPicture = m_context.pictures().picture(
        address(config.picture.value_or(QStringLiteral("defwi"))), address(QStringLiteral("defwi")));
    m_widgetPicture->setPixmap(roundOver(widgetPicture, colour, kWidgetPicture));
    const QColor grey = Theme::forMode(m_setup.dark).border();
    // Both limits are needed: there may be fewer memberships than slots, or more. Five memberships
    // and three slots end the loop at 3, one membership ends it at 1.
    for (int i = 0; i < m_avatars.size() && i < m_shown->memberships.size(); ++i) {
        const Di &membership = m_shown->memberships.at(i);
        // A membership can come without its operator's details; it still keeps its slot, with the
        // "none" picture.
        const QString picture = membership.op ? membership.op->picture : QStringLiteral("none");
        m_avatars[i]->setPixmap(roundOver(
            m_context.pictures().picture(address(picture), address(QStringLiteral("none"))), grey, kAvatar));
    }
}

void WidgetSettings::keyPressEvent(QKeyEvent *event) {
    // Escape asks to close just as the bar's back button does, and is not passed on to the parent;
    // other keys keep their usual handling.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
