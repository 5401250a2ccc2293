/*
 * Shows the states of HomeBloc to the operator. showState turns each state into the loading view,
 * a detour (profile, first widget, new widget) or the inbox, which showInbox stores in m_inbox and
 * lays out as columns or as a page stack. The list, notifications and the history search all
 * choose a conversation through selectConversation; it only adds events, and the chat is built
 * when a state with that visitor comes back. m_navigating keeps a second detour or chat page from
 * opening over the first. Callbacks that may outlive the screen hold a QPointer to it.
 */
#include "ui/home/home_screen.h"

#include "app/app_context.h"
#include "app/desktop_notifier.h"
#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "core/overloaded.h"
#include "core/relative_time.h"
#include "data/repository/app_repository.h"
#include "ui/home/bloc/home_bloc.h"
#include "ui/home/chat_info_screen/chat_info_screen.h"
#include "ui/home/chat_placeholder.h"
#include "ui/home/chat_screen/chat_screen.h"
#include "ui/home/colleague_chat.h"
#include "ui/home/conv_screen/bloc/conv_screen_bloc.h"
#include "ui/home/conv_screen/conversation_preview.h"
#include "ui/home/history_search/bloc/history_search_bloc.h"
#include "ui/home/history_search/history_search_screen.h"
#include "ui/home/last_message.h"
#include "ui/home/new_widget_rule.h"
#include "ui/utils/tray_badge.h"
#include "ui/utils/need_refresh.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/isolated_widget.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kSoonMs = 0;         // "100 µs later": after the current build
constexpr int kReselectMs = 100;   // the wide layout closes the open chat before opening the next
constexpr int kPageClosedMs = 300; // a closed page lets new navigation in after this
constexpr int kSideColumn = 280;
// Joins visitor and widget in a notification's key. The handlers of a notification split on it and
// ignore a key that does not give exactly two parts.
const QString kKeySeparator = QStringLiteral("\n");

QWidget *page(QWidget *parent) {
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("page"));
    widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

// The thin line between two columns of the wide layout.
QWidget *columnLine(QWidget *parent, bool dark) {
    auto *line = new QWidget(parent);
    line->setFixedWidth(1);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(cssColor(Theme::forMode(dark).border())));
    return line;
}

} // namespace

HomeScreen::HomeScreen(UiContext &context, bool dark, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_dark(dark)
    , m_stack(new QStackedLayout(this))
    , m_loading(page(this))
    , m_loadFailed(new QLabel(context.texts().homeLoadFailed(), m_loading))
    , m_retry(new QPushButton(context.texts().retryButton(), m_loading))
    , m_needRefresh(new NeedRefresh(context.texts(), dark, this))
    , m_reminder(new WaitingReminder([] { return currentTimeMs(); }, this)) {
    auto *loading = new QVBoxLayout(m_loading);
    loading->addStretch();
    loading->addWidget(new ActivityIndicator(40, m_loading), 0, Qt::AlignHCenter);
    m_loadFailed->setProperty("role", QStringLiteral("muted"));
    m_loadFailed->setAlignment(Qt::AlignCenter);
    loading->addWidget(m_loadFailed);
    m_retry->setProperty("role", QStringLiteral("filled"));
    m_retry->setCursor(Qt::PointingHandCursor);
    loading->addWidget(m_retry, 0, Qt::AlignHCenter);
    loading->addStretch();
    m_loadFailed->hide();
    m_retry->hide();
    m_stack->addWidget(m_loading);
    m_stack->addWidget(m_needRefresh);
    connect(m_needRefresh, &NeedRefresh::refreshRequested, this, [this] {
        if (m_context.restart) m_context.restart();
    });

    // The callback holds the context instead of this, so it does not depend on the screen's
    // lifetime, but the context has to outlive the bloc. restart is looked up at the call, so one
    // that is set later is found too.
    UiContext *ui = &m_context;
    m_bloc = HomeBloc::create(context.app(), [ui] {
        if (ui->restart) ui->restart();
    });
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &HomeScreen::onState);
    connect(m_bloc.get(), &BlocBase::failed, this, &HomeScreen::onFailure);
    connect(m_bloc->attention(), &AttentionStream::message, this, &HomeScreen::notifyAttention);
    connect(m_bloc->notices(), &HomeNotices::moveRefused, this,
            [this] { m_context.app().connectionNotice().say(m_context.texts().homeMoveRefused()); });
    // The answer's text is put inside a sentence of the notice, where its direction controls could
    // reorder the words around it.
    connect(m_bloc->notices(), &HomeNotices::outsideAnswerNotSent, this, [this](const QString &text) {
        m_context.app().connectionNotice().say(
            m_context.texts().notificationAnswerNotSent().arg(neutralizeBidiControls(text)));
    });
    connect(m_bloc->notices(), &HomeNotices::conversationListFailed, this, [this] {
        m_context.app().connectionNotice().say(m_context.texts().convListFailed());
        showListState();
    });
    connect(m_bloc->notices(), &HomeNotices::conversationListRead, this, &HomeScreen::showListState);
    // The window's notice clicks this same button, so both ways to retry run through here. Its
    // offer is withdrawn first, so that a load already under way is not offered again.
    connect(m_retry, &QPushButton::clicked, this, [this] {
        m_context.app().connectionNotice().withdrawRetry();
        showLoading();
        m_bloc->add(HomeLoad{m_filter});
    });
    readReminderSettings();
    connect(m_reminder, &WaitingReminder::remind, this, &HomeScreen::remindOfWaiting);
    if (context.notifier) {
        context.notifier->setReplyLabel(context.texts().notificationReplyLabel());
        connect(context.notifier, &DesktopNotifier::activated, this, &HomeScreen::openFromNotification);
        connect(context.notifier, &DesktopNotifier::replied, this, &HomeScreen::answerFromNotification);
    }
    auto *historySearch = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this);
    historySearch->setContext(Qt::WindowShortcut);
    connect(historySearch, &QShortcut::activated, this, &HomeScreen::openHistorySearch);
    showLoading();
    // HomeInitial, if that is the bloc's state, is answered by adding HomeLoad. With load false
    // the loading view stays until a state is shown or the bloc changes.
    if (load) onState();
}

HistorySearchScreen *HomeScreen::openHistorySearch() {
    // A search still open is brought to the front and returned, so its typed words and results are
    // kept.
    if (m_historySearch) {
        m_historySearch->raise();
        m_historySearch->activateWindow();
        return m_historySearch;
    }
    auto *search = new HistorySearchScreen(m_context, m_dark, this, HistorySearchBloc::create(m_context.app()));
    search->setAttribute(Qt::WA_DeleteOnClose);
    connect(search, &HistorySearchScreen::messageChosen, this,
            [this](const HistorySearchGroup &group, const HistoryHit &hit) {
                // Set before the selection, because revealFoundIn looks for it when the state with
                // this visitor arrives.
                m_reveal = {group.visitorAu, hit.id};
                selectConversation(group.visitorAu, group.widgetAu);
            });
    m_historySearch = search;
    // open returns at once, unlike exec, so the caller gets the dialog while it is still on
    // screen.
    search->open();
    return search;
}

HomeScreen::~HomeScreen() {
    m_bloc->close();
    // Signed out or rebuilt: the count is the next inbox's to give.
    if (m_context.tray) m_context.tray->setCount(0);
    // An offer left standing would lead to the retry button of a screen that is gone.
    m_context.app().connectionNotice().withdrawRetry();
}

QWidget *HomeScreen::chatColumn() const {
    // Null until the wide layout is first built; from then on the placeholder or the chat.
    return m_chatColumn ? m_chatColumn->currentWidget() : nullptr;
}

// ---- States --------------------------------------------------------------------------------------------

void HomeScreen::onState() {
    showState(m_bloc->state());
}

void HomeScreen::showState(const HomeState &state) {
    m_context.focus().focusGlobal();
    std::visit(Overloaded{
                   [this](const HomeInitial &) {
                       showLoading();
                       m_bloc->add(HomeLoad{m_filter});
                   },
                   [this](const HomeShowApp &s) { showInbox(s); },
                   [this](const HomeFirstStep &s) { firstStep(s); },
                   [this](const HomeNoWidgetError &) { noWidget(); },
                   [this](const HomeNewWidget &) { newWidget(); },
                   [this](const HomeNoAuError &) { showLoading(); },
               },
               state);
}

// A load that failed on the way must not leave the operator before a turning wheel: the loading view and
// the window's notice both offer to try again.
void HomeScreen::onFailure() {
    // Once an inbox has been received, a later failure leaves the view as it is.
    if (m_inbox) return;
    m_loadFailed->show();
    m_retry->show();
    // The notice belongs to the app and may be clicked after this screen is gone.
    QPointer<HomeScreen> self(this);
    m_context.app().connectionNotice().offerRetry([self] {
        if (self) self->m_retry->click();
    });
}

void HomeScreen::showLoading() {
    // Empty stands for no layout on screen: relayout then lays out a stored inbox whatever the
    // width, and selectConversation does not take the path of the columns.
    m_shown.clear();
    m_loadFailed->hide();
    m_retry->hide();
    m_stack->setCurrentWidget(m_loading);
}

void HomeScreen::showPending(const QString &text) {
    if (!m_pending) {
        m_pending = new ChatPlaceholder(QStringLiteral("hourglass_empty"), 48, text, m_dark, this);
        m_stack->addWidget(m_pending);
    }
    m_stack->setCurrentWidget(m_pending);
}

void HomeScreen::restartApp() {
    // The timer is bound to this screen, so destroying the screen within the second cancels the
    // restart.
    QTimer::singleShot(1000, this, [this] {
        if (m_context.restart) m_context.restart();
    });
}

// ---- Detours -------------------------------------------------------------------------------------------

void HomeScreen::firstStep(const HomeFirstStep &state) {
    // The same state may come again while the profile is open and must not open it twice.
    if (m_navigating) return;
    if (!m_context.openers.profile) {
        showPending(m_context.texts().homeFirstStepPending());
        return;
    }
    showLoading();
    m_navigating = true;
    QTimer::singleShot(kSoonMs, this, [this, au = state.au] {
        // The opener's callback may run after the screen is gone and needs the guard. The timer
        // does not, because the screen is its context object.
        const QPointer<HomeScreen> self(this);
        m_context.openers.profile(this, au, [self] {
            if (!self) return;
            self->m_navigating = false;
            self->restartApp();
        });
    });
}

void HomeScreen::noWidget() {
    if (m_navigating) return;
    showLoading();
    m_navigating = true;
    QTimer::singleShot(kSoonMs, this, [this] {
        const AppLocalizations &texts = m_context.texts();
        oneBtnDialog(this, texts.noWidgetTitle(), texts.noWidgetText(), texts.noWidgetButton());
        // Let go before the event is added, so that a detour state answering it is not turned
        // away.
        m_navigating = false;
        m_bloc->add(HomeMakeWidgetButtonClicked{});
    });
}

void HomeScreen::newWidget() {
    if (m_navigating) return;
    if (!m_context.openers.newWidget) {
        showPending(m_context.texts().homeNewWidgetPending());
        return;
    }
    showLoading();
    m_navigating = true;
    QTimer::singleShot(kSoonMs, this, [this] {
        const QPointer<HomeScreen> self(this);
        m_context.openers.newWidget(this, [self](std::optional<MWidget> created) {
            if (!self) return;
            // Cleared before the reload, whose states may need to open a detour or a chat page
            // themselves.
            self->m_navigating = false;
            followNewWidget(self->m_context, self, created, true, [self] {
                if (self) self->m_bloc->add(HomeLoad{self->m_filter});
            });
        });
    });
}

// ---- Inbox ---------------------------------------------------------------------------------------------

void HomeScreen::showInbox(const HomeShowApp &state) {
    // Stored before the visibility check: showEvent and resizeEvent lay out from this copy, and
    // openChatPage and openInfoPage build from it.
    m_inbox = state;
    // The inbox is here, so an offer to retry an earlier failed load has lost its purpose.
    m_context.app().connectionNotice().withdrawRetry();
    if (!isVisible()) return; // laid out when shown, at the width it is shown with
    // The answer is a layout or the demand for a refresh. In the second case nothing is laid out,
    // and the refresh view's request leads to a restart.
    m_shown = m_context.app().interfaceState().applyLayoutMode(window()->width());
    if (m_shown == InterfaceState::kNeedToRefresh) {
        m_stack->setCurrentWidget(m_needRefresh);
        return;
    }
    // Has to run before showWide and showNarrow, which place m_conv without checking it.
    ensureConvScreen(state);
    if (m_openChat) m_openChat->showHelpQuestions(state.helpQuestions);
    if (m_shown == InterfaceState::kDesk)
        showWide(state);
    else
        showNarrow(state);
}

// Asks the bloc for the failure instead of taking it from a signal, so a list created after the
// failure learns of it too. Without a list there is nothing to tell yet.
void HomeScreen::showListState() {
    if (m_conv) m_conv->showListFailed(m_bloc->conversationListFailed());
}

void HomeScreen::ensureConvScreen(const HomeShowApp &state) {
    ConvScreen::Setup setup = ConvScreen::Setup::fromInbox(state, m_filter);
    setup.colleagues = m_bloc->colleagueActivity();
    // The list is created once and updated from then on, since the layouts hold this one widget.
    // The routines and the bloc it got at creation stay with it.
    if (m_conv) {
        m_conv->update(std::move(setup));
        showListState();
        return;
    }
    ConvScreen::Routines routines;
    routines.cancelMove = [this] { m_bloc->add(HomeCancelMove{}); };
    // Widgets here take their colours from m_dark when they are built, so a new scheme shows only
    // after the restart.
    routines.darkChanged = [this](bool dark) {
        m_bloc->add(HomeDarkChanged{dark});
        restartApp();
    };
    routines.select = [this](const QString &au, const QString &widgetAu) {
        selectConversation(au, widgetAu);
    };
    routines.filterChanged = [this](const QString &filter) {
        // Remembered so that later loads, the retry among them, ask for the same filter.
        m_filter = filter;
        m_bloc->add(HomeLoad{filter});
    };
    routines.retryList = [this] { m_bloc->add(HomeRefreshConversations{}); };
    routines.searchHistory = [this] { openHistorySearch(); };
    routines.followDesktop = [this] {
        m_bloc->add(HomeFollowDesktopScheme{});
        restartApp();
    };
    // The list knows the widgets the inbox already fetched.
    auto bloc = ConvScreenBloc::create(m_context.app(), state.onlineStream);
    bloc->seedWidgets(state.widgets);
    m_conv = new ConvScreen(m_context, std::move(routines), std::move(setup), this, std::move(bloc));
    connect(m_conv, &ConvScreen::unansweredChanged, this, &HomeScreen::setUnanswered);
    connect(m_conv, &ConvScreen::settingsClosed, this, [this] {
        readReminderSettings();
        m_bloc->add(HomeContentChanged{});
    });
    connect(m_conv, &ConvScreen::waitingChanged, m_reminder, &WaitingReminder::setWaiting);
    // A count found while the list was being built may have been signalled before the connection
    // above existed, so it is read once by hand. A negative count is not passed on.
    if (m_conv->unanswered() >= 0) setUnanswered(m_conv->unanswered());
    showListState();
}

void HomeScreen::selectConversation(const QString &au, const QString &widgetAu) {
    // The columns close the open chat first and select kReselectMs later. Every other value of
    // m_shown, the empty one included, selects at once.
    if (m_shown != InterfaceState::kDesk) {
        m_bloc->add(HomeVisitorSelected{au, widgetAu});
        return;
    }
    m_bloc->add(HomeOnChatClosed{});
    const QPointer<HomeScreen> self(this);
    QTimer::singleShot(kReselectMs, this, [self, au, widgetAu] {
        if (self) self->m_bloc->add(HomeVisitorSelected{au, widgetAu});
    });
}

void HomeScreen::showWide(const HomeShowApp &state) {
    if (!m_wide) {
        m_wide = page(this);
        auto *row = new QHBoxLayout(m_wide);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        m_conv->setFixedWidth(kSideColumn);
        // The list was created as a child of the screen and moves into the row, where it keeps its
        // fixed width beside the chat.
        m_conv->setParent(m_wide);
        row->addWidget(m_conv);
        row->addWidget(columnLine(m_wide, m_dark));
        m_chatColumn = new QStackedWidget(m_wide);
        m_chatPlaceholder = new ChatPlaceholder(
            QStringLiteral("lightbulb"), 70, m_context.texts().homeChatPlaceholder(), m_dark, m_chatColumn);
        m_chatColumn->addWidget(m_chatPlaceholder);
        row->addWidget(m_chatColumn, 1);
        row->addWidget(columnLine(m_wide, m_dark));
        m_infoColumn = new QStackedWidget(m_wide);
        m_infoColumn->setObjectName(QStringLiteral("infoColumn"));
        m_infoColumn->setFixedWidth(kSideColumn);
        // The empty page shown while no visitor is selected. It must be added first, because it is
        // chosen by index 0 below.
        m_infoColumn->addWidget(page(m_infoColumn));
        row->addWidget(m_infoColumn);
        m_stack->addWidget(m_wide);
    }
    // The pop callbacks kept from the last new chat run once now.
    if (m_context.chatPanelPop) std::exchange(m_context.chatPanelPop, nullptr)();
    // exchange empties the slot before the call, so a callback that leads back into this method is
    // not run a second time.
    if (m_context.infoPanelPop) std::exchange(m_context.infoPanelPop, nullptr)();
    const QString open = state.selectedVisitor ? state.selectedVisitor->au : QString();
    ChatScreen *opened = nullptr;
    // m_chatFor names the visitor whose chat the columns hold. A state that only repeats the
    // selection, with new widgets for example, therefore leaves the chat widget in place.
    if (state.selectedVisitor && open != m_chatFor) {
        // The old chat may be what led here, through its result callback, so it is deleted only
        // once control is back in the event loop.
        if (m_chat) m_chat->deleteLater();
        if (m_info) m_info->deleteLater();
        ChatScreen *chat = makeChat(state, *state.selectedVisitor, true);
        opened = chat;
        ChatInfoScreen *info = makeInfo(state, *state.selectedVisitor, false);
        connect(info, &ChatInfoScreen::visitorChanged, chat, &ChatScreen::showVisitorName);
        m_chat = new IsolatedWidget(chat, QStringLiteral("chat"), m_chatColumn);
        m_info = new IsolatedWidget(info, QStringLiteral("info"), m_infoColumn);
        m_chatColumn->addWidget(m_chat);
        m_infoColumn->addWidget(m_info);
        // Kept for the next pass through showWide, which runs them before it looks at the
        // selection.
        m_context.chatPanelPop = m_chat->popCallback();
        m_context.infoPanelPop = m_info->popCallback();
        m_chatFor = open;
    } else if (state.selectedVisitor) {
        revealFoundIn(m_openChat);
    }
    m_chatColumn->setCurrentWidget(state.selectedVisitor && m_chat ? static_cast<QWidget *>(m_chat)
                                                                   : m_chatPlaceholder);
    m_infoColumn->setCurrentIndex(state.selectedVisitor && m_info ? m_infoColumn->indexOf(m_info) : 0);
    m_stack->setCurrentWidget(m_wide);
    // Whoever opened the chat (a click on the list, a key, a notification) wants to answer it next.
    if (opened) opened->focusReply();
}

void HomeScreen::showNarrow(const HomeShowApp &state) {
    if (!m_narrow) {
        // The list becomes the bottom page, the one popToFirst goes back to.
        m_narrow = new PageStack(m_conv, this);
        m_conv->setMinimumWidth(0);
        m_stack->addWidget(m_narrow);
    }
    m_stack->setCurrentWidget(m_narrow);
    // m_navigating stays set for as long as the chat page is open, so further states with the same
    // visitor do not push it again. closeChatPage is what frees it.
    if (!state.selectedVisitor || m_navigating) return;
    m_navigating = true;
    // Copied because the state may be replaced before the timer fires.
    const Visitor visitor = *state.selectedVisitor;
    QTimer::singleShot(kSoonMs, this, [this, visitor] { openChatPage(visitor); });
}

// The chat's page on the narrow layout.
void HomeScreen::openChatPage(const Visitor &visitor) {
    if (!m_inbox) return;
    // Built from the inbox held now, which may be newer than the state that asked for the page.
    auto *chat = makeChat(*m_inbox, visitor, false);
    m_chatPage = chat;
    m_narrow->push(chat);
    chat->focusReply();
    connect(chat, &ChatScreen::infoRequested, this, [this, chat] { openInfoPage(chat); });
}

// The visitor information over the chat's page on the narrow layout.
void HomeScreen::openInfoPage(ChatScreen *chat) {
    // Counts only while this chat is the top page, so a second request with the information
    // already open pushes nothing.
    if (!m_inbox || !m_narrow || m_narrow->top() != chat) return;
    ChatInfoScreen *info = makeInfo(*m_inbox, chat->visitor(), true);
    connect(info, &ChatInfoScreen::visitorChanged, chat, &ChatScreen::showVisitorName);
    const QPointer<ChatInfoScreen> page(info);
    connect(info, &ChatInfoScreen::closeRequested, this, [this, page] {
        // pop takes whatever page lies on top, so it is called only if that is still this one.
        if (page && m_narrow && m_narrow->top() == page) m_narrow->pop();
    });
    m_narrow->push(info);
    if (info->showsColleague())
        info->setFocus();
    else
        info->nameField()->setFocus();
}

ChatInfoScreen *HomeScreen::makeInfo(const HomeShowApp &state, const Visitor &visitor, bool fromChat) {
    ChatInfoScreen::Setup setup;
    // True when the information lies over the chat's page, false when it has a column of its own.
    setup.fromChat = fromChat;
    setup.dark = m_dark;
    setup.opAu = state.op.au;
    setup.visitor = visitor;
    if (isColleagueChat(visitor)) setup.colleague = colleagueOf(visitor, state.partners, state.op.au);
    return new ChatInfoScreen(m_context, std::move(setup));
}

ChatScreen *HomeScreen::makeChat(const HomeShowApp &state, const Visitor &visitor, bool wide) {
    // What the notification told is in front of the operator now.
    if (m_context.notifier) m_context.notifier->withdraw(notificationKey(visitor));
    ChatScreen::Setup setup;
    setup.visitor = visitor;
    const QPointer<HomeScreen> self(this);
    // The chat reports its end here by an action and a value; the guard covers a report that comes
    // after the screen is gone.
    setup.result = [self](const QString &action, const QString &value) {
        if (self) self->chatResult(action, value);
    };
    setup.op = state.op;
    setup.dark = m_dark;
    setup.widgets = state.widgets;
    setup.helpQuestions = state.helpQuestions;
    setup.widgetCredits = state.widgetCredits;
    setup.wide = wide;
    setup.colleagues = m_bloc->colleagueActivity();
    auto *chat = new ChatScreen(m_context, std::move(setup));
    // The newest chat of either layout: showInbox passes it new help questions, and showWide a
    // message found by the search.
    m_openChat = chat;
    revealFoundIn(chat);
    return chat;
}

// Opened from a search of the history, or already open when the search chose it: at the message found.
void HomeScreen::revealFoundIn(ChatScreen *chat) {
    // exchange empties m_reveal as it is used, so the chat jumps to the message once. With another
    // visitor's chat the wish stays until the right one is opened.
    if (chat && m_reveal && m_reveal->first == chat->visitor().au)
        chat->revealMessage(std::exchange(m_reveal, std::nullopt)->second);
}

void HomeScreen::closeChatPage() {
    if (!m_narrow || !m_chatPage) return;
    // Held for another kPageClosedMs, so that a state still naming the old visitor does not push
    // the page again while it closes.
    m_navigating = true;
    // The visitor information may lie over the chat: both go.
    m_narrow->popToFirst();
    const QPointer<HomeScreen> self(this);
    QTimer::singleShot(kPageClosedMs, this, [self] {
        if (self) self->m_navigating = false;
    });
}

void HomeScreen::chatResult(const QString &action, const QString &value) {
    // The narrow page goes whatever the result was; in the wide layout the columns change with the
    // next state.
    if (m_shown == InterfaceState::kMobile) closeChatPage();
    if (action == QStringLiteral("move")) {
        m_bloc->add(HomeOnChatMoved{value});
    } else if (action == QStringLiteral("noCharge")) {
        const QPointer<HomeScreen> self(this);
        QTimer::singleShot(300, this, [self] {
            if (!self) return;
            const AppLocalizations &texts = self->m_context.texts();
            oneBtnDialog(self, texts.noChargeTitle(), texts.noChargeText(), texts.noChargeButton());
            // The screen may be destroyed while the dialog call runs, so the guard is asked again
            // before the bloc is used.
            if (self) self->m_bloc->add(HomeOnChatClosed{});
        });
    } else {
        m_bloc->add(HomeOnChatClosed{});
    }
}

// ---- Window, tray and desktop --------------------------------------------------------------------------

void HomeScreen::setUnanswered(int count) {
    // A count of 3 puts (3) before the name. The tray is also told 0, which takes its old count
    // away.
    window()->setWindowTitle(count > 0 ? QStringLiteral("(%1) Nuvaro").arg(count) : QStringLiteral("Nuvaro"));
    if (m_context.tray) m_context.tray->setCount(count);
}

void HomeScreen::notifyAttention(const Visitor &visitor, const Message &message) {
    if (!m_context.notifier || window()->isActiveWindow()) return;
    const QString name = visitor.name.value_or(QString());
    // Falls back from the name to the IP address, and from that to the text for an unknown
    // visitor.
    const QString title =
        name.isEmpty() ? (visitor.ip.isEmpty() ? m_context.texts().convUnknownVisitor() : visitor.ip) : name;
    const QString preview =
        conversationPreview(message.data, m_context.app().config().fileHost, m_context.texts());
    m_context.notifier->notify(title, preview, notificationKey(visitor));
}

QString HomeScreen::notificationKey(const Visitor &visitor) {
    return notificationKey(visitor.au, visitor.widgetAu);
}

QString HomeScreen::notificationKey(const QString &au, const QString &widgetAu) {
    // The same pair gives the same key, which lets makeChat withdraw the notification that
    // notifyAttention or remindOfWaiting put up.
    return au + kKeySeparator + widgetAu;
}

void HomeScreen::readReminderSettings() {
    // Read at construction and again when the settings close, so a changed reminder applies
    // without a restart.
    AppRepository &settings = m_context.app().appRepository();
    m_reminder->setIntervalSeconds(settings.waitingReminderSeconds());
    m_reminder->setEnabled(settings.waitingReminder());
}

// Replaces the conversation's notification, if it still has one: one per conversation.
void HomeScreen::remindOfWaiting(const WaitingReminder::Waiting &conversation, qint64 waitedMs) {
    if (!m_context.notifier || window()->isActiveWindow()) return;
    // Whole minutes, rounded down: 150000 ms gives 2.
    const QString body = m_context.texts().waitingReminderBody().arg(waitedMs / 60000);
    m_context.notifier->notify(conversation.name, body,
                               notificationKey(conversation.au, conversation.widgetAu));
}

void HomeScreen::answerFromNotification(const QString &key, const QString &text) {
    const QStringList parts = key.split(kKeySeparator);
    // The answer goes to the bloc without raising the window or selecting the conversation.
    if (parts.size() == 2) m_bloc->add(HomeAnswerFromOutside{parts[0], parts[1], text});
}

void HomeScreen::openFromNotification(const QString &key) {
    const QStringList parts = key.split(kKeySeparator);
    if (parts.size() != 2) return;
    QWidget *top = window();
    // Comes before the selection: showing a hidden window runs relayout, which sets m_shown, and
    // selectConversation picks its path by that.
    top->showNormal();
    top->raise();
    top->activateWindow();
    selectConversation(parts[0], parts[1]);
}

// ---- Size ----------------------------------------------------------------------------------------------

void HomeScreen::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // An inbox that arrived while the screen was hidden was only stored; it is laid out here.
    relayout();
}

void HomeScreen::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    relayout();
}

void HomeScreen::relayout() {
    if (!m_inbox || !isVisible()) return;
    const QString wanted =
        window()->width() >= InterfaceState::kWideWidth ? InterfaceState::kDesk : InterfaceState::kMobile;
    // Resizing within one layout ends at this comparison; only crossing kWideWidth lays out anew.
    // While a refresh is demanded m_shown equals neither layout, so each resize goes through
    // showInbox and asks applyLayoutMode again.
    if (m_shown.isEmpty() || wanted != m_shown) showInbox(*m_inbox);
}

} // namespace nuvaro
