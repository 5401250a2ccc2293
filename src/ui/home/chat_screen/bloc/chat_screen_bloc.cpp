/*
 * Runs one open conversation, with a visitor or with a fellow operator. Events enter through
 * handle, and the screen gets back ChatScreenShowMessages snapshots or a ChatScreenClose. load has
 * to come first: it sets the visitor, channel and teams that the other handlers work on. Messages
 * live in the channel's store box, whose changes return as a ChatScreenNewMessage event, and
 * outgoing messages all pass through deliver. Handlers suspend while the service answers, so
 * members may have changed, or the chat may have closed, by the time they resume.
 */
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"

#include "app/app_context.h"
#include "core/overloaded.h"
#include "core/random_code.h"
#include "core/relative_time.h"
#include "core/service_time.h"
#include "stream/stream_status.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/home/chat_screen/bloc/chat_send_helpers.h"
#include "ui/home/chat_screen/bloc/closing_message.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTimer>

#include <QCoroTimer>

namespace nuvaro {
namespace {

Q_LOGGING_CATEGORY(lcChat, "nuvaro.chat")

const QString kAppStarted = QStringLiteral("appStarted");
const QString kLastLoad = QStringLiteral("last-load-");
// Marks the id of a message still waiting to be stored by the service; the rest of the id is the
// message's own code, which retryMessage takes out again.
const QString kSendingPrefix = QStringLiteral("sending");
const QString kEmojiRecents = QStringLiteral("emojiRecents");

// A chat between operators has no departments, so this single team with "all" in its four text
// fields serves as both the current team and the whole team list.
Team operatorChatTeam() {
    const QString all = QStringLiteral("all");
    return Team{all, all, all, all, {}};
}

bool isDraftId(const QString &id) {
    return id.startsWith(kSendingPrefix);
}

// Zero or a negative delay returns at once without starting a timer. Otherwise the timer lives in
// the coroutine's frame until it fires.
QCoro::Task<> sleepFor(int ms) {
    if (ms <= 0) co_return;
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

// Completes the platform with a real clock when none was given, and listens to the stream status.
// Each time the stream goes live with a conversation open, the messages that failed to go out are
// sent again.
ChatScreenBloc::ChatScreenBloc(Repositories repositories, QList<MWidget> widgets, Platform platform,
                               ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widgets(std::move(widgets))
    , m_platform(std::move(platform)) {
    if (!m_platform.now) m_platform.now = [] { return currentTimeMs(); };
    if (m_platform.streamStatus) {
        m_streamConnection = QObject::connect(
            m_platform.streamStatus, &StreamStatus::changed, this, [this](StreamStatus::State state) {
                if (state == StreamStatus::State::Live && m_visitor && !isClosed()) spawn(retryUnsent());
            });
    }
}

ChatScreenBloc::~ChatScreenBloc() {
    QObject::disconnect(m_boxConnection);
    QObject::disconnect(m_streamConnection);
}

// Wires the bloc to the application's shared services. The current-screen slot is shared by all
// chats made this way, which is how load finds and closes the one before it.
std::shared_ptr<ChatScreenBloc> ChatScreenBloc::create(AppContext &context, QList<MWidget> widgets) {
    Platform platform;
    platform.listeners = &context.viListListeners();
    platform.current = &context.currentChatScreen();
    platform.streamStatus = &context.streamStatus();
    return std::make_shared<ChatScreenBloc>(ScreenRepositories::of(context), std::move(widgets),
                                            std::move(platform), &context.connectionNotice());
}

// serverTime is a store of strings by key: one argument reads, two write. The recents are kept
// there as one text with a line per emoji, and skipping empty parts makes a missing or empty entry
// an empty list instead of a list with one empty string.
QStringList ChatScreenBloc::emojiRecents() {
    return m_repositories.operators.serverTime(kEmojiRecents)
        .value_or(QString())
        .split(u'\n', Qt::SkipEmptyParts);
}

void ChatScreenBloc::saveEmojiRecents(const QStringList &recents) {
    m_repositories.operators.serverTime(kEmojiRecents, recents.join(u'\n'));
}

// Without a shared slot there is no other chat to compete with, so this one counts as current.
bool ChatScreenBloc::isCurrent() const {
    if (!m_platform.current) return true;
    const auto current = m_platform.current->lock();
    return current.get() == this;
}

// Empty until load has set a visitor.
QString ChatScreenBloc::widgetAu() const {
    return m_visitor ? m_visitor->widgetAu : QString();
}

// Undoes what load and the constructor registered. The listener's key is built from the visitor,
// so it can only be removed while m_visitor still names the one it was added for.
void ChatScreenBloc::onClose() {
    dropChannelBox();
    QObject::disconnect(m_streamConnection);
    if (m_visitor && m_platform.listeners)
        m_platform.listeners->deleteViListListener(kJobTag + m_visitor->au);
    // Clears the slot only while it still points here, so closing an older chat cannot push out
    // the one that has replaced it.
    if (m_platform.current && isCurrent()) m_platform.current->reset();
}

QCoro::Task<> ChatScreenBloc::handle(ChatScreenEvent event) {
    // Wraps plain synchronous work in a task, because std::visit needs the same return type from
    // every branch and the result is awaited.
    auto now = [](auto work) -> QCoro::Task<> {
        work();
        co_return;
    };
    co_await std::visit(
        Overloaded{
            [this](ChatScreenLoad &e) { return load(std::move(e)); },
            [&](ChatScreenReload &) { return now([this] { reload(); }); },
            [this](ChatScreenNewMessage &) { return newMessage(); },
            [this](ChatScreenSendMessage &e) { return sendMessage(std::move(e.message)); },
            [this](ChatScreenSendFile &e) { return sendFile(std::move(e)); },
            [this](ChatScreenSendVoice &e) { return sendVoice(std::move(e)); },
            [&](ChatScreenTyping &e) {
                // Typing is reported as the current time in milliseconds, and an emptied field as
                // "0". sendMessage writes the same "0" when the text goes out.
                return now([this, text = e.text] {
                    m_repositories.operators.typingTime(text.isEmpty() ? QStringLiteral("0")
                                                                       : QString::number(m_platform.now()));
                });
            },
            [&](ChatScreenReplyMessage &e) {
                return now([this, message = e.message] {
                    // Replying ends an edit: the field's next text answers this message, it edits none.
                    m_replyMode = true;
                    m_editMode = false;
                    m_replyOn = message;
                    emitMessages();
                });
            },
            [&](ChatScreenEditMessage &e) {
                // m_replyOn holds the target of an edit as well as of a reply; the two flags tell
                // which it is, so setting one has to clear the other.
                return now([this, message = e.message] {
                    m_editMode = true;
                    m_replyMode = false;
                    m_replyOn = message;
                    emitMessages();
                });
            },
            [&](ChatScreenCloseReply &) {
                return now([this] {
                    leaveModes();
                    emitMessages();
                });
            },
            [&](ChatScreenCloseSide &e) { return now([this, flag = e.flag] { closeSide(flag); }); },
            [&](ChatScreenCloseScreen &) { return now([this] { closeScreen(); }); },
            [this](ChatScreenCloseConveresation &e) { return closeConversation(e.all); },
            [this](ChatScreenBlockConveresation &) { return block(); },
            [&](ChatScreenChangeTeam &e) { return now([this, team = e.team] { changeTeam(team); }); },
            [this](ChatScreenBotResponseClicked &e) { return botResponseClicked(std::move(e.dialog)); },
            [this](ChatScreenRetryMessage &e) { return retryMessage(std::move(e.id)); },
            [this](ChatScreenRetryUpload &) { return retryUpload(); },
            [&](ChatScreenDropUpload &) {
                // Giving up on a failed upload also lets go of the file bytes kept for sending it
                // again.
                return now([this] {
                    m_failedUpload.reset();
                    emitMessages();
                });
            },
        },
        event);
}

// --- loading -------------------------------------------------------------------------------------------

QCoro::Task<> ChatScreenBloc::load(ChatScreenLoad event) {
    // The event was taken by value and lives in the coroutine's frame, so this reference stays
    // valid across the waits below.
    const Visitor &visitor = event.visitor;
    std::shared_ptr<ChatScreenBloc> previous = m_platform.current ? m_platform.current->lock() : nullptr;
    // The chat in the slot already shows this visitor, whether it is this one or another, so
    // nothing is loaded again.
    if (previous && previous->m_visitor && previous->m_visitor->au == visitor.au) co_return;
    if (previous && previous.get() != this) previous->close();
    // The slot holds a weak pointer: it names the current chat without keeping it alive.
    if (m_platform.current)
        *m_platform.current = std::static_pointer_cast<ChatScreenBloc>(shared_from_this());
    // This chat already holds the visitor but was not found through the slot. Drawing again is
    // enough, and teams, uploads and modes stay as they are.
    if (m_visitor && m_visitor->au == visitor.au) {
        add(ChatScreenReload{});
        co_return;
    }
    // Has to run before m_visitor is replaced, since the key is made from the old visitor. What
    // follows clears the state tied to that conversation, so that no failed upload, unstored edit
    // or team mark carries over.
    if (m_visitor && m_platform.listeners)
        m_platform.listeners->deleteViListListener(kJobTag + m_visitor->au);
    dropChannelBox();
    m_team = Team{};
    m_teamSeen.clear();
    m_uploading = false;
    m_failedUpload.reset();
    m_unstored.reset();
    m_closingMessageGone = false;
    m_visitor = visitor;
    m_channel = channelIdMaker(visitor.au, visitor.widgetAu);
    m_isOperatorChat = visitor.id == QStringLiteral("operator");
    if (m_isOperatorChat) {
        const QString channel = m_channel;
        try {
            co_await m_repositories.operators.opClicked(channel);
        } catch (const std::exception &error) {
            reportFailure(error); // only a report to the service: the chat opens all the same
        }
        m_widget.reset();
        m_team = operatorChatTeam();
        m_teams = {m_team};
        m_teamSeen.insert(m_team.code, true);
    } else {
        const auto widget = std::find_if(m_widgets.cbegin(), m_widgets.cend(),
                                         [&](const MWidget &known) { return known.au == visitor.widgetAu; });
        if (widget == m_widgets.cend()) {
            // Not one of this operator's widgets: nothing of it may be shown.
            qCWarning(lcChat) << "a conversation of a widget this operator does not serve was not opened";
            co_return;
        }
        m_widget = *widget;
        m_teams.clear();
        for (const Team &team : std::as_const(m_widget->config.departements)) {
            // A team without partners is open to every operator; one with partners is offered only
            // to those it lists.
            if (team.partners.isEmpty() || team.partners.contains(event.op.au)) m_teams.append(team);
        }
    }
    m_operator = event.op;
    leaveModes();
    m_botPanelHidden = false;

    co_await fetchOncePerStart();
    if (isClosed()) co_return;
    openChannelBox();
    if (!m_isOperatorChat) {
        // Choose mode may set m_team to the first team with unseen messages. It then returns true,
        // so the visitor is not marked read here. Without such a team, the first one in the list
        // is taken.
        const bool anyUnseen = computeMarks(Marks::Choose);
        if (m_team.code.isEmpty() && !m_teams.isEmpty()) m_team = m_teams.first();
        lookAt(m_team);
        if (!anyUnseen) markRead();
    }
    const QString browser = m_repositories.operators.broswerId();
    try {
        m_wiOperators = co_await m_repositories.widgets.getDi(browser, visitor.widgetAu);
    } catch (const std::exception &error) {
        reportFailure(error); // their pictures wait; every message still shows
    }
    if (isClosed()) co_return;
    add(ChatScreenReload{});
    if (m_platform.listeners) {
        // The listener gets a weak pointer, so the registration neither keeps a closed chat alive
        // nor calls into a destroyed one.
        std::weak_ptr<ChatScreenBloc> weak = std::static_pointer_cast<ChatScreenBloc>(shared_from_this());
        m_platform.listeners->addListenerToViList(kJobTag + visitor.au, [weak] {
            if (const auto self = weak.lock()) self->queueNewMessage();
        });
    }
}

// Fetches a channel's messages at most once per application start, as long as the fetch succeeds.
// The time of the last successful fetch is stored per channel and compared with the start time.
QCoro::Task<> ChatScreenBloc::fetchOncePerStart() {
    OperatorRepository &operators = m_repositories.operators;
    m_appStartedTime = operators.serverTime(kAppStarted).value_or(QStringLiteral("0")).toLongLong();
    const qint64 lastLoad =
        operators.serverTime(kLastLoad + m_channel).value_or(QStringLiteral("0")).toLongLong();
    // With a start at 1000, a last load at 1500 skips the fetch and one at 900 does not. An
    // unknown start time, read as 0, leads to a fetch whatever was stored.
    if (lastLoad >= m_appStartedTime && m_appStartedTime != 0) co_return;
    // Copied before the wait, so that the load time is written for the channel that was fetched,
    // whatever the members hold afterwards.
    const QString visitorAu = m_visitor->au;
    const QString widget = m_visitor->widgetAu;
    const QString channel = m_channel;
    // Without the service the chat still opens on what the store holds; the fetch is tried again next time.
    try {
        co_await m_repositories.visitors.updateMessagesBox(visitorAu, widget, channel);
    } catch (const std::exception &error) {
        reportFailure(error);
        co_return;
    }
    operators.serverTime(kLastLoad + channel, QString::number(m_platform.now()));
}

// Points the chat at its channel's box and listens for changes. Calling it again for the same box
// with a valid connection does nothing, so handlers call it freely after a wait; a different box
// replaces the old connection first, which keeps one change from being announced twice.
void ChatScreenBloc::openChannelBox() {
    Box<Message> &box = m_repositories.visitors.getMessageBox(m_channel);
    if (m_channelBox == &box && m_boxConnection) return;
    QObject::disconnect(m_boxConnection);
    m_channelBox = &box;
    m_boxConnection = QObject::connect(&box, &BoxBase::changed, this, [this] { queueNewMessage(); });
}

void ChatScreenBloc::dropChannelBox() {
    QObject::disconnect(m_boxConnection);
    m_boxConnection = {};
    m_channelBox = nullptr;
}

// A burst of store changes (a fetch, edits being applied) is taken in once.
void ChatScreenBloc::queueNewMessage() {
    if (m_newMessageQueued || isClosed()) return;
    m_newMessageQueued = true;
    std::weak_ptr<ChatScreenBloc> weak = std::static_pointer_cast<ChatScreenBloc>(shared_from_this());
    QTimer::singleShot(0, this, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // Cleared before the event is added, so a change that arrives from here on can queue the
        // next round.
        self->m_newMessageQueued = false;
        self->add(ChatScreenNewMessage{});
    });
}

// Brings the departments in line with the widget's assignment rules, then draws. A rule whose tag
// occurs in the stored messages gets a team if the operator has none with that code; a rule whose
// tag no message uses has its team removed from this chat's copy of the widget.
void ChatScreenBloc::reload() {
    if (!m_visitor) return;
    if (m_widget && m_channelBox) {
        QSet<QString> departments;
        // Messages without a department are gathered under the empty string.
        for (const auto &[key, message] : m_channelBox->entries())
            departments.insert(message.department.value_or(QString()));
        QList<Team> &widgetTeams = m_widget->config.departements;
        for (const Asign &rule : std::as_const(m_widget->config.asigns)) {
            const bool hasTeam = std::any_of(m_teams.cbegin(), m_teams.cend(),
                                             [&](const Team &team) { return team.code == rule.tag; });
            if (departments.contains(rule.tag)) {
                if (hasTeam) continue;
                const Team team{rule.tag, QStringLiteral("🗃️"), rule.value, QString(), {}};
                // Added to both lists: m_teams is what the screen offers, widgetTeams is the
                // widget copy's own list.
                m_teams.append(team);
                widgetTeams.append(team);
            } else {
                widgetTeams.erase(std::remove_if(widgetTeams.begin(), widgetTeams.end(),
                                                 [&](const Team &team) { return team.code == rule.tag; }),
                                  widgetTeams.end());
            }
        }
    }
    emitMessages();
}

// Takes in whatever changed in the store: the visitor's newest copy, the seen marks and the
// messages. The team the operator is looking at stays, even when another one has news.
QCoro::Task<> ChatScreenBloc::newMessage() {
    if (!m_visitor) co_return;
    m_appStartedTime =
        m_repositories.operators.serverTime(kAppStarted).value_or(QStringLiteral("0")).toLongLong();
    // No recorded application start means it cannot be told whether the messages are current, so
    // they are fetched again.
    if (m_appStartedTime == 0) co_await fetchOncePerStart();
    if (isClosed()) co_return;
    openChannelBox();
    if (const auto stored = m_repositories.widgets.getVisitor(m_visitor->au)) m_visitor = *stored;
    if (!m_isOperatorChat) {
        const bool anyUnseen = computeMarks(Marks::KeepTeam);
        lookAt(m_team);
        // The second condition ends a cycle: markRead saves the visitor, which leads back here,
        // and without new messages that must not cause another save.
        if (!anyUnseen && messagesChangedSinceRead()) markRead();
    }
    emitMessages();
}

// Records the look before working out the marks. The visitor is marked read only if no other
// department has something unseen.
void ChatScreenBloc::changeTeam(const Team &team) {
    m_team = team;
    lookAt(team);
    if (!m_isOperatorChat && !computeMarks(Marks::KeepTeam)) markRead();
    emitMessages();
}

// Look times are kept per visitor, widget and department, so reading one department leaves the
// others unseen. Requires m_visitor.
QString ChatScreenBloc::lookKey(const QString &teamCode) const {
    return m_visitor->au + widgetAu() + teamCode;
}

// Stores the current time as the moment this department was last seen; computeMarks compares
// message times with it. A team without a code has no key of its own and is left out.
void ChatScreenBloc::lookAt(const Team &team) {
    if (!m_visitor || team.code.isEmpty()) return;
    m_repositories.operators.serverTime(lookKey(team.code), QString::number(m_platform.now()));
}

// Returns whether any department has visitor messages the operator has not seen.
bool ChatScreenBloc::computeMarks(Marks mode) {
    if (!m_channelBox || !m_visitor) return false;
    QHash<QString, QString> lastVisitorTime; // department -> time of its last visitor message
    for (const auto &[key, message] : m_channelBox->entries()) {
        if (message.from == m_visitor->au)
            lastVisitorTime.insert(message.department.value_or(QString()), message.time.value_or(QString()));
    }
    bool anyUnseen = false;
    for (const Team &team : std::as_const(m_teams)) {
        const auto last = lastVisitorTime.constFind(team.code);
        if (last == lastVisitorTime.constEnd()) {
            // A department the visitor has never written to has nothing to miss.
            m_teamSeen.insert(team.code, true);
            continue;
        }
        const qint64 lookedAt = m_repositories.operators.serverTime(lookKey(team.code))
                                    .value_or(QStringLiteral("0"))
                                    .toLongLong();
        // Strictly earlier: a message from the same millisecond as the look still counts as new.
        // With a look at 5000, a message at 4999 is seen and one at 5000 is not.
        if (serviceTimeMs(*last) < lookedAt) {
            m_teamSeen.insert(team.code, true);
        } else if (mode == Marks::Choose && m_team.code.isEmpty()) {
            // The first team with news becomes the current one and is marked seen, since it is
            // about to be shown, yet the result is still true. Later teams then find m_team set
            // and fall through to the branches below.
            m_team = team;
            m_teamSeen.insert(team.code, true);
            anyUnseen = true;
        } else if (team.code == m_team.code) {
            // The team on screen is seen by definition and does not count towards the result.
            m_teamSeen.insert(team.code, true);
        } else {
            m_teamSeen.insert(team.code, false);
            anyUnseen = true;
        }
    }
    return anyUnseen;
}

Visitor ChatScreenBloc::storedVisitor() const {
    // The store may hold a newer copy than the one this chat opened with (new messages, a change of hands);
    // writing the old one back would undo them.
    if (const auto stored = m_repositories.widgets.getVisitor(m_visitor->au)) return *stored;
    return *m_visitor;
}

// Marking read saves the visitor, and every save of a visitor wakes this chat again: only new messages may
// mark it once more, or the two would keep each other going.
ChatScreenBloc::StoreMark ChatScreenBloc::storeMark() const {
    if (!m_channelBox || m_channelBox->isEmpty()) return {};
    // Size and last key together tell whether messages were added or removed: 12 messages ending
    // at key 40 differ from 13 ending at 41. A change that keeps both is not taken as new.
    return {m_channelBox->size(), m_channelBox->entries().rbegin()->first};
}

bool ChatScreenBloc::messagesChangedSinceRead() const {
    return storeMark() != m_readAt;
}

void ChatScreenBloc::markRead() {
    if (!m_visitor) return;
    // Noted before the save below. The save wakes this chat, and newMessage must then find the
    // mark already up to date.
    m_readAt = storeMark();
    m_repositories.visitors.setLastVisitorChecked(m_visitor->au, m_operator.au);
    // Starts from the stored copy and takes the saved one back into m_visitor, so that memory and
    // store agree afterwards.
    Visitor visitor = storedVisitor();
    visitor.lastAction += u' ';
    m_repositories.widgets.saveVisitor(visitor);
    m_visitor = visitor;
}

// Ends reply and edit together, forgets their target and hides the bot panel. m_botResponses
// itself is kept, so showing the panel again needs only the flag.
void ChatScreenBloc::leaveModes() {
    m_replyMode = false;
    m_editMode = false;
    m_replyOn.reset();
    m_botPanelHidden = true;
}

// Builds a complete snapshot from the members, so a handler changes members first and calls this
// last. Does nothing before a visitor is loaded. The refusal belongs to this one state; the next
// call without an argument carries the default again.
void ChatScreenBloc::emitMessages(ChatRefusal refused) {
    if (!m_visitor) return;
    ChatScreenShowMessages state;
    state.refused = refused;
    // Without an open box the state goes out with an empty message list.
    if (m_channelBox) state.messages = m_channelBox->values();
    state.visitor = *m_visitor;
    if (!m_isOperatorChat) state.quickReplies = m_repositories.widgets.internalGetQuickReplies(widgetAu());
    state.wiOperators = m_wiOperators;
    state.busy = m_uploading;
    state.team = m_team;
    state.teamSeen = m_teamSeen;
    state.editMode = m_editMode;
    state.uploading = m_uploading;
    // Left empty while the panel is hidden, even if responses remain.
    if (!m_botPanelHidden) state.botResponse = m_botResponses;
    state.replyMode = m_replyMode;
    state.replyOn = m_replyOn;
    state.inFlight = m_repositories.visitors.sendingDrafts();
    if (m_failedUpload) state.failedUpload = ChatFailedUpload{m_failedUpload->voice, m_failedUpload->name};
    state.unstored = m_unstored;
    state.teams = m_teams;
    state.isOperatorChat = m_isOperatorChat;
    emitState(std::move(state));
}

// --- sending -------------------------------------------------------------------------------------------

QCoro::Task<> ChatScreenBloc::sendMessage(Message message) {
    if (!m_visitor) co_return;
    m_repositories.operators.typingTime(QStringLiteral("0"));
    message.from = m_operator.au;
    // A deletion from a message's menu, or a file or recording sent while editing, is no part of what the
    // field is doing: the edit or reply the field is in stays.
    const bool deletion = message.type == QStringLiteral("DELETE");
    const bool attachment = message.type == QStringLiteral("FILE") || message.type == QStringLiteral("VOICE");
    const bool editing = m_editMode && !deletion && !attachment;
    std::optional<Message> target;
    // A file sent while replying does use up the reply and carries its target, but one sent while
    // editing leaves the edit alone.
    if (!deletion && !(m_editMode && attachment)) {
        // The edited message is no reply target: a reply goes out only when the operator chose Reply.
        target = std::exchange(m_replyOn, std::nullopt);
        if (editing) {
            message.type = QStringLiteral("EDIT");
            message.reply = target ? target->id : QString();
        } else if (m_replyMode && target) {
            message.reply = target->id;
        }
        m_editMode = false;
        m_replyMode = false;
    }
    if (!message.channel) message.channel = channelIdMaker(widgetAu(), m_visitor->au);
    // message is moved into deliver, so this copy is what remains to restore from if the change is
    // not stored.
    const Message sent = message;
    const Delivery delivery = co_await deliver(std::move(message));
    if (delivery.outcome == Delivery::Outcome::NotTaken && (editing || deletion))
        keepUnstoredChange(sent, target);
    if (!delivery.taken()) co_return;
    const std::optional<Message> &result = delivery.stored;
    // Taken, but without a stored text: a file, recording or article. The visitor's last message
    // and holder stay, so drawing again is enough.
    if (!result) {
        openChannelBox();
        emitMessages();
        co_return;
    }
    updateVisitorAfterSend(*result);
    if (editing) add(ChatScreenNewMessage{});
    openChannelBox();
    if (editing || m_botPanelHidden) add(ChatScreenCloseSide{false});
    if (!editing && (result->type == QStringLiteral("EDIT") || result->type == QStringLiteral("DELETE")))
        add(ChatScreenNewMessage{});
    emitMessages();
}

// An edit or deletion the service did not store changes nothing in the list; an edit goes back to the field,
// still editing the same message, unless the operator has moved on to another edit or reply meanwhile.
void ChatScreenBloc::keepUnstoredChange(const Message &sent, const std::optional<Message> &edited) {
    const bool deletion = sent.type == QStringLiteral("DELETE");
    if (!deletion && edited && !m_editMode && !m_replyMode) {
        m_editMode = true;
        m_replyOn = edited;
    }
    // The serial grows with each failure, so the same text failing twice in a row still gives two
    // distinct states.
    const int serial = m_unstored ? m_unstored->serial + 1 : 1;
    m_unstored = ChatUnstoredChange{serial, deletion, deletion ? QString() : sent.data};
    emitMessages();
}

// The one way out to the service, for new messages, retries and the closing message alike. The
// result tells callers whether the message was taken, was not, or the chat ended meanwhile;
// delivery.stored is set only for a plain text that was taken. Requires m_visitor, and leaves
// reply and edit mode to the caller.
QCoro::Task<ChatScreenBloc::Delivery> ChatScreenBloc::deliver(Message message) {
    const QString client = m_isOperatorChat ? QStringLiteral("opop") : widgetAu();
    const Json mail = getMailDataFromWidgetAndVisitor(m_widget, *m_visitor, m_platform.now());
    // These are copied before the wait, so the send keeps its own values whatever happens to
    // m_visitor meanwhile.
    const QString visitorAu = m_visitor->au;
    const QString widget = widgetAu();
    emitMessages(); // a draft shows at once, and reply or edit mode ends with it
    using Outcome = VisitorRepository::Sent::Outcome;
    VisitorRepository::Sent sent;
    Delivery delivery;
    try {
        sent = co_await m_repositories.visitors.send(message, visitorAu, widget, client, widget, mail);
    } catch (const std::exception &error) {
        // The draft stays, now shown as not sent.
        reportFailure(error);
        emitMessages();
        delivery.outcome = isClosed() ? Delivery::Outcome::Ended : Delivery::Outcome::NotTaken;
        co_return delivery;
    }
    // After closing, nothing more is drawn; callers see that the message does not count as taken.
    if (isClosed()) co_return delivery;
    if (sent.outcome == Outcome::NoCharge) {
        // The side closes only after a delay, with the no-charge flag that closeSide passes on to
        // the screen. No NotTaken outcome is set, so this is not handled as an edit that failed to
        // be stored.
        co_await sleepFor(m_platform.closeSideDelayMs);
        add(ChatScreenCloseSide{true});
        co_return delivery;
    }
    if (sent.outcome == Outcome::Refused) {
        // The service did not take it: the conversation did not change hands and has no new last message.
        qCInfo(lcChat) << "a message was not taken by the service and waits to be sent again";
        emitMessages();
        delivery.outcome = Delivery::Outcome::NotTaken;
        co_return delivery;
    }
    delivery.outcome = Delivery::Outcome::Taken;
    // Files, recordings and articles leave the conversation's last message and its holder as they were.
    if (VisitorRepository::isPlainText(message.type)) delivery.stored = std::move(sent.draft);
    co_return delivery;
}

// Makes the sent text the conversation's last message and passes the current team and this
// operator to putChatOnOp to settle who holds the chat. Call it only for a message the service has
// taken.
void ChatScreenBloc::updateVisitorAfterSend(const Message &sent) {
    WidgetRepository &widgets = m_repositories.widgets;
    const bool stored = widgets.getVisitor(m_visitor->au).has_value();
    Visitor visitor = storedVisitor();
    visitor.lastMessageTs = sent.time;
    // The sender and the text share one field, parted by a fixed marker: sender "op1" with text
    // "Hi" becomes "op1&^:-spli-ter&^:-Hi". The marker has to stay the same for whoever splits it.
    visitor.lastMessage = sent.from.value_or(QString()) + QStringLiteral("&^:-spli-ter&^:-") + sent.data;
    visitor.activeOp = putChatOnOp(m_team.code, visitor.activeOp, m_operator.au);
    // Only an operator chat the store does not know yet is added to the visitors box directly;
    // every other case goes through saveVisitor.
    if (stored || !m_isOperatorChat) {
        widgets.saveVisitor(visitor);
    } else {
        widgets.getVisitorsBox().add(visitor);
    }
    m_visitor = visitor;
}

// Sends a waiting draft again. Ids that are no drafts, drafts already on their way and drafts no
// longer in the box are ignored, so a retry by hand and one from the stream do not send the same
// draft side by side.
QCoro::Task<> ChatScreenBloc::retryMessage(QString id) {
    if (!m_visitor || !m_channelBox || !isDraftId(id) || m_repositories.visitors.isSending(id)) co_return;
    const auto key = m_channelBox->firstKeyOf(id);
    if (!key) co_return;
    Message message = *m_channelBox->get(*key);
    // The draft's own code goes out again, so the service recognises a send it may already have stored.
    message.id = id.mid(kSendingPrefix.size());
    message.channel = m_channel;
    const Delivery delivery = co_await deliver(std::move(message));
    if (!delivery.taken()) co_return;
    if (delivery.stored) updateVisitorAfterSend(*delivery.stored);
    openChannelBox();
    emitMessages();
}

QCoro::Task<> ChatScreenBloc::retryUnsent() {
    if (!m_channelBox) co_return;
    // The ids are collected first because every retry can change the box, which must not happen
    // while its entries are being walked.
    QStringList unsent;
    for (const auto &[key, message] : m_channelBox->entries()) {
        if (isDraftId(message.id) && !m_repositories.visitors.isSending(message.id))
            unsent.append(message.id);
    }
    for (const QString &id : std::as_const(unsent)) {
        if (isClosed()) co_return;
        // One at a time, so the drafts go out in the box's order. retryMessage checks each again,
        // since an earlier wait may have let it be sent or removed.
        co_await retryMessage(id);
    }
}

QCoro::Task<> ChatScreenBloc::retryUpload() {
    if (!m_failedUpload) co_return;
    // A copy, because sendFile and sendVoice reset m_failedUpload before they use the bytes.
    const PendingUpload upload = *m_failedUpload;
    // Events are built as named values: g++ 12 destroys a braced temporary inside co_await twice.
    if (upload.voice) {
        ChatScreenSendVoice voice{upload.bytes};
        co_await sendVoice(std::move(voice));
    } else {
        ChatScreenSendFile file{upload.bytes, upload.name, upload.size};
        co_await sendFile(std::move(file));
    }
}

// Uploads the file, then queues an ordinary message that carries its name, address and size as
// JSON. An upload that fails leaves no message, only the kept file for retryUpload; a message that
// fails after the upload is an unsent draft like any other.
QCoro::Task<> ChatScreenBloc::sendFile(ChatScreenSendFile event) {
    if (!m_visitor) co_return;
    m_uploading = true;
    // A new upload replaces the failed one before it: only one can wait for a retry.
    m_failedUpload.reset();
    emitMessages();
    const QString browser = m_repositories.operators.broswerId();
    const QString stored = generateCode(20) + uploadExtension(event.name);
    std::optional<QString> address;
    // Caught here rather than left to the base: g++ 12 destroys a coroutine's values twice when an exception
    // leaves it, and these hold the file.
    try {
        address = co_await m_repositories.widgets.sendFile(browser, stored, event.bytes);
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    m_uploading = false;
    if (!address) {
        // The busy look ends with any failure, and the file can go again.
        m_failedUpload = PendingUpload{false, event.bytes, event.name, event.size};
        emitMessages();
        co_return;
    }
    emitMessages();
    Json data = Json::object();
    data["name"] = event.name.toStdString();
    data["url"] = address->toStdString();
    data["size"] = event.size;
    Message message;
    // Its own code names its draft, so that two files waiting to be sent again are two.
    message.id = generateCode(5);
    message.type = QStringLiteral("FILE");
    message.data = QString::fromStdString(data.dump());
    message.department = m_team.code;
    message.visitor = m_visitor->au;
    message.channel = channelIdMaker(widgetAu(), m_visitor->au);
    add(ChatScreenSendMessage{message});
}

// Follows the same path as sendFile, but the message's data is the bare address and no file name
// is involved.
QCoro::Task<> ChatScreenBloc::sendVoice(ChatScreenSendVoice event) {
    if (!m_visitor) co_return;
    m_uploading = true;
    m_failedUpload.reset();
    emitMessages();
    const QString browser = m_repositories.operators.broswerId();
    std::optional<QString> address;
    try {
        address = co_await m_repositories.widgets.sendVoice(browser, generateCode(20), event.bytes);
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    m_uploading = false;
    if (!address) {
        // The flag marks it as a recording, so retryUpload goes back through sendVoice; the size
        // is taken from the bytes.
        m_failedUpload = PendingUpload{true, event.bytes, QString(), event.bytes.size()};
        emitMessages();
        co_return;
    }
    emitMessages();
    Message message;
    message.id = generateCode(5);
    message.type = QStringLiteral("VOICE");
    message.data = *address;
    message.department = m_team.code;
    message.visitor = m_visitor->au;
    message.channel = channelIdMaker(widgetAu(), m_visitor->au);
    add(ChatScreenSendMessage{message});
}

// --- closing -------------------------------------------------------------------------------------------

void ChatScreenBloc::closeSide(bool noCharge) {
    leaveModes();
    if (noCharge) {
        emitState(ChatScreenClose{true});
        return;
    }
    emitMessages();
    add(ChatScreenCloseScreen{});
}

void ChatScreenBloc::closeScreen() {
    dropChannelBox();
    emitState(ChatScreenClose{false});
}

// A close or block the service does not take leaves the conversation open where it was, and says so.
// The widget's closing message goes out first, through the ordinary send, so that the visitor reads it
// before the chat ends; one the service does not take waits among the unsent and the close goes on.
QCoro::Task<> ChatScreenBloc::closeConversation(bool all) {
    if (!m_visitor) co_return;
    auto sending = sendClosingMessage();
    const ClosingSend closingMessage = co_await std::move(sending);
    if (closingMessage == ClosingSend::Ended || !m_visitor) co_return;
    // Read again after the closing message, whose delivery may have changed the stored visitor's
    // last message and holder.
    const Visitor visitor = storedVisitor();
    auto closing = m_repositories.visitors.closeConversation(visitor, all ? kAllTeams : m_team.code);
    if (co_await std::move(closing))
        endConversation(closingMessage == ClosingSend::Waits);
    else
        emitMessages(ChatRefusal::Close);
}

// Tells closeConversation how the closing message fared: None when there is nothing to send, Waits
// when it remains unsent, Ended when the chat closed meanwhile. It uses deliver directly and not
// sendMessage, so a reply or edit in the field is not used up.
QCoro::Task<ChatScreenBloc::ClosingSend> ChatScreenBloc::sendClosingMessage() {
    if (m_isOperatorChat || m_closingMessageGone) co_return ClosingSend::None;
    // The message may have been set since the inbox read the widget.
    auto reading = freshWidget();
    const std::optional<MWidget> widget = co_await std::move(reading);
    if (isClosed() || !m_visitor) co_return ClosingSend::Ended;
    std::optional<Message> message = widget ? closingMessage(*widget, *m_visitor, m_team.code) : std::nullopt;
    if (!message) co_return ClosingSend::None;
    // Set before the delivery, whatever its outcome. If the service then refuses the close and the
    // operator tries again, the visitor does not get the message a second time; load clears the
    // flag for the next conversation.
    m_closingMessageGone = true;
    message->from = m_operator.au;
    const Delivery delivery = co_await deliver(std::move(*message));
    if (delivery.outcome == Delivery::Outcome::Ended) co_return ClosingSend::Ended;
    if (!delivery.taken()) co_return ClosingSend::Waits;
    if (delivery.stored) updateVisitorAfterSend(*delivery.stored);
    openChannelBox();
    co_return ClosingSend::Sent;
}

// The visitor's widget as the service holds it now, or as the inbox read it when the service cannot say.
QCoro::Task<std::optional<MWidget>> ChatScreenBloc::freshWidget() {
    std::optional<MWidget> fresh;
    try {
        fresh = co_await m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), widgetAu());
    } catch (const std::exception &error) {
        qCInfo(lcChat) << "the widget could not be read again before closing:" << error.what();
    }
    // Both a failed read and an answer without a widget fall back to the copy taken in load.
    co_return fresh ? fresh : m_widget;
}

// Blocks the visitor and ends the chat as a close does, but sends no closing message first. A
// refusal leaves the conversation open and is reported with the next snapshot.
QCoro::Task<> ChatScreenBloc::block() {
    if (!m_visitor) co_return;
    auto blocking = m_repositories.visitors.blockVisitor(*m_visitor);
    if (co_await std::move(blocking))
        endConversation();
    else
        emitMessages(ChatRefusal::Block);
}

// Tells the screen first that the conversation has ended, and whether its closing message is still
// waiting. The event queued after it drops the box and emits the plain close.
void ChatScreenBloc::endConversation(bool closingMessageWaits) {
    emitState(ChatScreenClose{false, true, closingMessageWaits});
    add(ChatScreenCloseScreen{});
}

// Takes the chosen response off the panel and sends two messages, the answer at once and its
// article after a delay. Both go through the event queue, so each gets the normal sending path.
QCoro::Task<> ChatScreenBloc::botResponseClicked(MDialog dialog) {
    if (!m_visitor) co_return;
    m_botPanelHidden = false;
    m_botResponses.erase(
        std::remove_if(m_botResponses.begin(), m_botResponses.end(),
                       [&](const ChatBotResponse &response) { return response.dialog.c == dialog.c; }),
        m_botResponses.end());
    Message answer;
    answer.id = generateCode(5);
    answer.type = QStringLiteral("TEXT");
    answer.data = dialog.r;
    answer.visitor = m_visitor->au;
    answer.department = m_team.code;
    answer.channel = channelIdMaker(widgetAu(), m_visitor->au);
    add(ChatScreenSendMessage{answer});
    co_await sleepFor(m_platform.botArticleDelayMs);
    // The chat may have been closed during the delay, and then the article is not sent.
    if (isClosed()) co_return;
    Message article = answer;
    // The article starts as a copy of the answer and needs a code of its own, or the two would
    // share one id.
    article.id = generateCode(5);
    article.type = QStringLiteral("article");
    article.data = dialog.a;
    add(ChatScreenSendMessage{article});
}

} // namespace nuvaro
