#include "ui/home/bloc/home_bloc.h"

#include "app/app_context.h"
#include "app/media_sound_player.h"
#include "core/overloaded.h"
#include "core/relative_time.h"
#include "core/service_address.h"
#include "core/service_time.h"
#include "stream/socket_io_client.h"
#include "ui/home/bloc/read_with_back_off.h"
#include "ui/home/bloc/stream_event_decoder.h"
#include "ui/home/colleague_chat.h"
#include "ui/home/conversation_ownership.h"
#include "ui/home/inbox_names.h"
#include "ui/home/move_candidates.h"
#include "data/repository/vi_list_listeners.h"

#include <QCoroTimer>
#include <QDateTime>

#include <chrono>

namespace nuvaro {
namespace {

using LastMessageTimes = QHash<QString, std::optional<QString>>;

// The service time of the newest message the stream brought into the store. Service times have whole
// seconds: a conversation whose last message is of that second or later may hold messages the store lacks
// (sent in that same second after the last one stored, or while nothing listened).
const QString kHeardUntil = QStringLiteral("-stream-heard-until");

// The time stays optional so that a known conversation without any message differs from one the
// store does not know.
LastMessageTimes storedLastMessageTimes(WidgetRepository &widgets) {
    LastMessageTimes times;
    for (const Visitor &visitor : widgets.getVisitorsBox().values())
        times.insert(visitor.au, visitor.lastMessageTs);
    return times;
}

// Fetches the conversation list and stores it. The conversations that moved on, or began, since the stored
// list are first added to those whose messages are still to be fetched: a console stopped (even killed)
// right after storing the list still knows what it has to fetch. A store that knew no conversation is a
// first sign-in on this machine: its conversations are fetched when opened, not all at once.
QCoro::Task<std::optional<QList<Visitor>>> refreshConversations(WidgetRepository &widgets, VisitorRepository &visitors,
                                                                QString browser, QStringList widgetAus) {
    // Has to be read before the update, which stores the fresh list over these times.
    const LastMessageTimes before = storedLastMessageTimes(widgets);
    const QString heardUntil = visitors.data(kHeardUntil);
    // The callback refers to `before` and `heardUntil` by reference. They live in this coroutine's
    // frame, so the update has to be awaited here and must not be handed on to the caller.
    auto update = widgets.updateVisitors(browser, widgetAus, [&](const QList<Visitor> &fresh) {
        if (before.isEmpty()) return;
        QStringList pending = visitors.catchUpPending();
        for (const Visitor &visitor : fresh) {
            const auto known = before.constFind(visitor.au);
            const bool unchanged = known != before.constEnd() && *known == visitor.lastMessageTs;
            // With a last message at 10:00:05 both stored and fresh, the conversation is still
            // added when the mark is 10:00:05 or earlier, and skipped when it is 10:00:06. The
            // times are compared as text, which follows their order as long as both have the same
            // fixed-width form.
            const bool sinceHeard = !heardUntil.isEmpty() && visitor.lastMessageTs.value_or(QString()) >= heardUntil;
            if (unchanged && !sinceHeard) continue;
            // catchUpPending splits this entry at the space again, so neither code may contain
            // one.
            const QString conversation = visitor.au + u' ' + visitor.widgetAu;
            if (!pending.contains(conversation)) pending.append(conversation);
        }
        visitors.setCatchUpPending(pending);
    });
    co_return co_await std::move(update);
}

// Fetches the new messages of every conversation still to catch up, each dropped from the list once the
// service has answered for it. Whether none is left.
QCoro::Task<bool> catchUpPending(VisitorRepository &visitors) {
    for (const QString &conversation : visitors.catchUpPending()) {
        const QString au = conversation.section(u' ', 0, 0);
        const QString widget = conversation.section(u' ', 1, 1);
        bool fetched = false;
        try {
            auto fetch = visitors.fetchNewMessages(au, widget, channelIdMaker(au, widget));
            fetched = co_await std::move(fetch);
        } catch (const std::exception &error) {
            qCWarning(lcStream) << "conversation not caught up:" << error.what();
        }
        if (!fetched) continue;
        QStringList pending = visitors.catchUpPending();
        pending.removeAll(conversation);
        visitors.setCatchUpPending(pending);
    }
    co_return visitors.catchUpPending().isEmpty();
}

const QString kTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kCreator = QStringLiteral("creator");

// Messages that change or acknowledge others rather than say something.
Json roomsPayload(const QStringList &rooms) {
    Json payload = Json::object();
    payload["rooms"] = json::textArray(rooms);
    return payload;
}

// playNewMessageSound leaves at once for these kinds, so they cause neither a sound nor a call for
// attention.
bool isQuietKind(const QString &type) {
    return type == QStringLiteral("seen") || type == QStringLiteral("EDIT") ||
           type == QStringLiteral("DELETE");
}

// A missing member and one that is not text both give an empty string, so onOnline ignores a
// presence without a usable name.
QString memberText(const Json &object, const char *name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? json::text(*found) : QString();
}

// Only a JSON true is true.
bool memberFlag(const Json &object, const char *name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

} // namespace

HomeBloc::HomeBloc(Repositories repositories, Platform platform, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_platform(std::move(platform))
    , m_eventTimes([this] { return m_platform.now(); })
    , m_onlineStream(std::make_unique<OnlineStream>())
    , m_catchUpRetry(m_platform.retryDelay)
    , m_outbox(repositories.visitors, repositories.widgets, [this] { return m_platform.now(); })
    , m_outboxRetry(m_platform.retryDelay) {
    if (!m_platform.now) m_platform.now = [] { return currentTimeMs(); };
    m_colleagues = std::make_unique<ColleagueActivity>([this] { return m_platform.now(); });
    if (!m_platform.sleep)
        m_platform.sleep = [](int ms) -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
        };
    if (m_platform.makeSoundPlayer) {
        m_newMessagePlayer = m_platform.makeSoundPlayer();
        m_visitorOnlinePlayer = m_platform.makeSoundPlayer();
        m_conversationPlayer = m_platform.makeSoundPlayer();
    }
    m_loop.setInterval(kLoopIntervalMs);
    QObject::connect(&m_loop, &QTimer::timeout, this, &HomeBloc::loopPass);
    watchJoins();
}

// streamStatus was given the raw socket pointer in connect(), so it must let go of it before the
// member is destroyed.
HomeBloc::~HomeBloc() {
    if (m_socket && m_platform.streamStatus) m_platform.streamStatus->untrack();
}

HomeBloc::Repositories HomeBloc::repositoriesOf(AppContext &context) {
    return {context.operatorRepository(), context.widgetRepository(), context.visitorRepository(),
            context.appRepository()};
}

// The socket factory copies the address, but the listeners, the stream status and the box store
// are kept as pointers into `context`, which therefore has to outlive the bloc.
HomeBloc::Platform HomeBloc::platformOf(AppContext &context, std::function<void()> restartApp) {
    Platform platform(context.envelope(), context.config().serviceBaseAddress);
    platform.listeners = &context.viListListeners();
    platform.streamStatus = &context.streamStatus();
    const QUrl socketAddress = context.config().socketAddress;
    platform.makeSocket = [socketAddress] { return std::make_unique<SocketIoClient>(socketAddress); };
    platform.makeSoundPlayer = [] { return std::make_unique<MediaSoundPlayer>(); };
    platform.restartApp = std::move(restartApp);
    BoxStore *boxes = &context.boxes();
    platform.groupStoreWrites = [boxes] { boxes->groupWritesUntilIdle(); };
    return platform;
}

// The bloc has to be owned by a shared pointer, because registerPushToken calls
// shared_from_this().
std::shared_ptr<HomeBloc> HomeBloc::create(AppContext &context, std::function<void()> restartApp) {
    return std::make_shared<HomeBloc>(repositoriesOf(context), platformOf(context, std::move(restartApp)),
                                      &context.connectionNotice());
}

void HomeBloc::onClose() {
    m_loop.stop();
    m_onlineStream->close();
    m_joinWatch.stop();
    m_catchUpRetry.reset();
    m_outboxRetry.reset();
    if (m_socket && m_platform.streamStatus) m_platform.streamStatus->untrack();
    if (m_socket) m_socket->close();
}

QCoro::Task<> HomeBloc::handle(HomeEvent event) {
    co_await std::visit(Overloaded{
                            [this](HomeLoad &e) { return load(std::move(e)); },
                            [this](HomeVisitorSelected &e) { return selectVisitor(std::move(e)); },
                            [this](HomeOnChatMoved &e) -> QCoro::Task<> {
                                chatMoved(e);
                                co_return;
                            },
                            [this](HomeCancelMove &) -> QCoro::Task<> {
                                cancelMove();
                                co_return;
                            },
                            [this](HomeOnChatClosed &) -> QCoro::Task<> {
                                chatClosed();
                                co_return;
                            },
                            [this](HomeDarkChanged &e) -> QCoro::Task<> {
                                m_repositories.app.dark(e.dark);
                                emitShowApp(m_selectedVisitor);
                                co_return;
                            },
                            [this](HomeMakeWidgetButtonClicked &) -> QCoro::Task<> {
                                emitState(HomeNewWidget{m_repositories.app.dark()});
                                co_return;
                            },
                            [](HomeOnNeedUpdate &) -> QCoro::Task<> { co_return; },
                            [this](HomeContentChanged &) { return reloadContent(); },
                            [this](HomeRefreshConversations &) { return readConversationList(); },
                            [this](HomeFollowDesktopScheme &) -> QCoro::Task<> {
                                m_repositories.app.followDesktop();
                                emitShowApp(m_selectedVisitor);
                                co_return;
                            },
                            [this](HomeAnswerFromOutside &e) -> QCoro::Task<> {
                                // Not awaited: a slow send holds up nothing else.
                                spawn(answerFromOutside(std::move(e)));
                                co_return;
                            },
                        },
                        event);
}

// ---- Load ----------------------------------------------------------------------------------------------

QCoro::Task<> HomeBloc::load(HomeLoad event) {
    OperatorRepository &operators = m_repositories.operators;
    m_widgetFilter = event.filter;
    const std::optional<QString> au = operators.au();
    m_browserId = operators.broswerId();
    operators.serverTime(QStringLiteral("appStarted"), QString::number(m_platform.now()));
    if (!au || au->isEmpty()) {
        emitState(HomeNoAuError{});
        co_return;
    }
    std::optional<Operator> op = co_await readOperator(*au);
    if (isClosed()) co_return;
    if (!op) {
        // The service no longer knows this operator: sign out.
        operators.saveLogin(QString());
        co_await QCoro::sleepFor(std::chrono::milliseconds(m_platform.restartDelayMs));
        if (m_platform.restartApp) m_platform.restartApp();
        emitState(HomeNoAuError{});
        co_return;
    }
    m_op = *op;
    operators.setFirstStep(m_op->firstStep);
    if (m_op->firstStep == QStringLiteral("1")) {
        emitState(HomeFirstStep{m_op->au});
        co_return;
    }
    m_di = (co_await readMemberships(m_op->au)).value_or(QList<Di>());
    if (isClosed()) co_return;
    if (m_di.isEmpty()) {
        emitState(HomeNoWidgetError{});
        co_return;
    }
    co_await loadMemberships();
    if (isClosed()) co_return;
    refreshScope();
    m_colleagues->setOwnAu(ownAu());
    m_colleagues->setNames(m_partners);
    if (m_widgets.isEmpty()) co_await loadWidgets();
    if (isClosed()) co_return;
    if (m_platform.listeners) m_platform.listeners->initViListBox(m_repositories.widgets);
    emitShowApp(std::nullopt);

    // A list that cannot be read now does not keep the stream closed: what arrives is stored all the same.
    auto reading = readConversationList();
    co_await std::move(reading);
    emitShowApp(m_selectedVisitor);
    if (isClosed()) co_return;
    for (const Di &membership : std::as_const(m_di))
        spawn(fetchQuickReplies(membership.au));
    connect();
    loop();
}

// The service may refuse the operator's own records for a moment (a restart, a busy database): only a
// refusal that lasts signs the operator out or tells that there is no widget.
QCoro::Task<std::optional<Operator>> HomeBloc::readOperator(QString au) {
    OperatorRepository *operators = &m_repositories.operators;
    auto reading = readWithBackOff<Operator>([operators, au] { return operators->getOp(au); },
                                             m_platform.startRetryWaitsMs, m_platform.sleep,
                                             [this] { return isClosed(); });
    co_return co_await std::move(reading);
}

QCoro::Task<std::optional<QList<Di>>> HomeBloc::readMemberships(QString au) {
    OperatorRepository *operators = &m_repositories.operators;
    auto reading = readWithBackOff<QList<Di>>([operators, au] { return operators->readDi(au); },
                                              m_platform.startRetryWaitsMs, m_platform.sleep,
                                              [this] { return isClosed(); });
    co_return co_await std::move(reading);
}

// A list that failed is never passed off as the service's: the operator is told and may ask again.
QCoro::Task<> HomeBloc::readConversationList() {
    std::optional<QList<Visitor>> visitors;
    try {
        auto refresh =
            refreshConversations(m_repositories.widgets, m_repositories.visitors, m_browserId, widgetAus());
        visitors = co_await std::move(refresh);
    } catch (const std::exception &error) {
        qCWarning(lcStream) << "conversation list not read:" << error.what();
    }
    if (isClosed()) co_return;
    if (!visitors) {
        noteConversationListFailed();
        co_return;
    }
    for (Visitor &visitor : *visitors)
        visitor.unread = checkLastVisit(visitor);
    noteConversationListRead();
}

void HomeBloc::noteConversationListFailed() {
    m_conversationListFailed = true;
    Q_EMIT m_notices->conversationListFailed();
}

void HomeBloc::noteConversationListRead() {
    if (!m_conversationListFailed) return;
    m_conversationListFailed = false;
    Q_EMIT m_notices->conversationListRead();
}

QCoro::Task<> HomeBloc::loadMemberships() {
    // A reload starts these lists afresh, so nothing is listed twice.
    m_partners.clear();
    m_widgetMembers.clear();
    m_widgetCredits.clear();
    m_isCreator = false;
    QSet<QString> partnerAus;
    for (const QString &widgetAu : widgetAus()) {
        const QList<Di> members = co_await m_repositories.widgets.getDi(m_browserId, widgetAu);
        m_widgetMembers.insert(widgetAu, members);
        const auto creator = std::find_if(members.begin(), members.end(),
                                          [](const Di &member) { return member.grade == kCreator; });
        if (creator != members.end()) {
            if (creator->opAu == ownAu()) m_isCreator = true;
            const QString creatorAu = creator->opAu;
            std::optional<Invoice> remaning = co_await m_repositories.operators.getRemaning(creatorAu);
            m_widgetCredits.append({widgetAu, creatorAu, std::move(remaning)});
        } else if (!members.isEmpty()) {
            qCWarning(lcStream) << "widget membership list without a creator; its credit is not shown";
        }
        for (const Di &member : members) {
            if (member.opAu == ownAu() || partnerAus.contains(member.opAu)) continue;
            partnerAus.insert(member.opAu);
            m_partners.append(member);
        }
    }
    auto gathering = loadHelpQuestions();
    co_await std::move(gathering);
}

QCoro::Task<> HomeBloc::loadHelpQuestions() {
    QList<HelpQustion> gathered;
    for (const QString &widgetAu : widgetAus()) {
        try {
            const auto categories = co_await m_repositories.widgets.getHelpCenter(widgetAu);
            // The chat's article suggestions would quietly lack this widget's articles.
            if (categories.failed()) reportFailure(categories.error());
            for (const HelpCat &category : categories.value_or(QList<HelpCat>{})) {
                for (HelpQustion question : category.questions) {
                    question.widgetAu = widgetAu;
                    gathered.append(std::move(question));
                }
            }
        } catch (const std::exception &error) {
            qCWarning(lcStream) << "help center left out:" << error.what();
            reportFailure(error);
        }
    }
    m_helpQuestions = std::move(gathered);
}

// What the settings screens edit is read again, so that the chat offers what was just made there.
QCoro::Task<> HomeBloc::reloadContent() {
    // The app settings may have changed the sounds and notifications the inbox follows.
    if (m_op) {
        auto reading = orOnFailure(m_repositories.operators.getOp(m_op->au));
        std::optional<Operator> fresh = co_await std::move(reading);
        if (isClosed()) co_return;
        // Only the settings are taken over; the rest of m_op stays as load or registerPushToken
        // left it. A failed read keeps the old settings too.
        if (fresh && m_op) m_op->appSettings = fresh->appSettings;
    }
    auto gathering = loadHelpQuestions();
    co_await std::move(gathering);
    if (isClosed()) co_return;
    for (const Di &membership : std::as_const(m_di))
        spawn(fetchQuickReplies(membership.au));
    emitShowApp(m_selectedVisitor);
}

QCoro::Task<> HomeBloc::loadWidgets() {
    for (const QString &widgetAu : widgetAus()) {
        // A widget left out would hide its conversations: a refusal or failure of a moment is asked again.
        auto reading = readWithBackOff<MWidget>([this, widgetAu] { return readWidget(widgetAu); },
                                                m_platform.startRetryWaitsMs, m_platform.sleep,
                                                [this] { return isClosed(); });
        std::optional<MWidget> widget = co_await std::move(reading);
        if (isClosed()) co_return;
        if (!widget) {
            qCWarning(lcStream) << "widget left out: the service gave no record";
            continue;
        }
        const bool present = std::any_of(m_widgets.begin(), m_widgets.end(),
                                         [&](const MWidget &known) { return known.au == widget->au; });
        if (!present) m_widgets.append(std::move(*widget));
    }
}

// One read of a widget's record; a failure is told and reads as none, so that it is asked again.
QCoro::Task<std::optional<MWidget>> HomeBloc::readWidget(QString widgetAu) {
    try {
        co_return co_await m_repositories.widgets.getWidget(m_browserId, widgetAu);
    } catch (const std::exception &error) {
        qCWarning(lcStream) << "widget not read:" << error.what();
        reportFailure(error);
        co_return std::nullopt;
    }
}

QCoro::Task<> HomeBloc::fetchQuickReplies(QString widgetAu) {
    try {
        co_await m_repositories.widgets.getQuickReplies(m_browserId, widgetAu);
    } catch (const std::exception &error) {
        qCWarning(lcStream) << "quick replies left out:" << error.what();
        // The chat's suggestions stay those stored before; the operator should know they may be old.
        reportFailure(error);
    }
}

// True means unread. A conversation looked at at 3000 whose last message is of 2000 is read;
// looked at at 1000 it is unread. Whatever cannot be decided counts as unread: no stored visit, no
// message time, or a time that cannot be read.
bool HomeBloc::checkLastVisit(const Visitor &visitor) const {
    bool ok = false;
    const qint64 looked = m_repositories.visitors.getLastVisitorChecked(visitor.au, ownAu()).toLongLong(&ok);
    if (!ok || !visitor.lastMessageTs) return true;
    // Read for every stored conversation on each load: the digit reader, not the general date parser.
    const qint64 last = serviceTimeMs(*visitor.lastMessageTs);
    return last < 0 || looked < last;
}

// ---- Connection ----------------------------------------------------------------------------------------

void HomeBloc::connect() {
    if (isClosed()) return;
    m_rooms = composeRooms();
    if (m_socket) {
        // A reload keeps the one connection and asks for the rooms it needs now.
        if (m_socket->isConnected()) m_socket->emitEvent(QStringLiteral("join"), roomsPayload(m_rooms));
        return;
    }
    m_socket = m_platform.makeSocket();
    m_socket->on(QStringLiteral("message"), [this](const Json &payload) { onSocketMessage(payload); });
    QObject::connect(m_socket.get(), &StreamSocket::connected, this, &HomeBloc::onConnected);
    QObject::connect(m_socket.get(), &StreamSocket::disconnected, this, &HomeBloc::onDisconnected);
    m_socket->open();
    if (m_platform.streamStatus) m_platform.streamStatus->trackRooms(m_socket.get());
    // Messages left unsent by an earlier run, or by this one before the socket came, go out at start.
    resendUnsent();
}

void HomeBloc::watchJoins() {
    m_joinWatch.setSingleShot(true);
    QObject::connect(&m_joinWatch, &QTimer::timeout, this, [this] {
        // A service that answers joins and did not answer this one is asked again, rather than a connection
        // shown as live that may hear nothing. One that has never answered a join does not answer them: the
        // join went out on the open connection ahead of everything after it, and is taken as done.
        if (m_joinsAnswered) {
            qCWarning(lcStream) << "the service did not answer the join; asking again";
            join();
            return;
        }
        qCWarning(lcStream) << "the service does not answer joins; the join is taken as done";
        onJoined(m_connection, Json());
    });
}

void HomeBloc::onConnected() {
    qCInfo(lcStream) << "Connected!";
    ++m_connection;
    join();
}

void HomeBloc::onDisconnected(const QString &reason) {
    qCInfo(lcStream) << "Disconnected!" << reason;
    m_joinWatch.stop();
    m_catchUpRetry.reset();
    m_catchingUp = false; // the next connection catches up afresh
}

void HomeBloc::join() {
    if (isClosed() || !m_socket || !m_socket->isConnected()) return;
    const int connection = m_connection;
    m_joinWatch.start(m_platform.joinAnswerMs);
    m_socket->emitWithAck(QStringLiteral("join"), roomsPayload(m_rooms),
                          [this, connection](const Json &answer) { onJoined(connection, answer); });
}

// Every connection catches up once its rooms are joined, the first one included: a console that was closed
// (or killed) missed the stream as surely as one whose socket dropped, and what was written before the join
// reaches no room of this console. Until the catch-up has succeeded the window does not say "live".
void HomeBloc::onJoined(int connection, const Json &answer) {
    if (isClosed() || connection != m_connection || !m_socket->isConnected()) return;
    if (!answer.is_null()) m_joinsAnswered = true;
    if (m_joinedConnection == connection) return; // a late answer to a join asked again
    if (answer.is_object() && answer.value("ok", Json(true)) == Json(false)) {
        qCWarning(lcStream) << "the service did not take the join; asking again";
        return; // the watch asks again
    }
    m_joinedConnection = connection;
    m_joinWatch.stop();
    if (m_platform.streamStatus) m_platform.streamStatus->joined();
    startCatchUp();
}

void HomeBloc::startCatchUp() {
    m_catchUpRetry.reset();
    m_catchingUp = true;
    spawn(catchUpAttempt(m_connection));
}

// A catch-up that fails is tried again with the stream's back-off for as long as the connection lasts; the
// next connection starts its own.
QCoro::Task<> HomeBloc::catchUpAttempt(int connection) {
    bool done = false;
    try {
        auto attempt = catchUpAfterReconnect();
        done = co_await std::move(attempt);
    } catch (const std::exception &error) {
        qCWarning(lcStream) << "catch-up failed:" << error.what();
    }
    if (isClosed() || connection != m_connection || !m_socket->isConnected()) co_return;
    if (!done) {
        m_catchUpRetry.retry([this, connection] { spawn(catchUpAttempt(connection)); });
        co_return;
    }
    m_catchingUp = false;
    m_catchUpRetry.reset();
    if (m_platform.streamStatus) m_platform.streamStatus->caughtUp();
    // The service answers again: what waits to be sent goes now rather than at the next look.
    m_outboxRetry.reset();
    resendUnsent();
}

// What happened while the console was not listening reaches the store: the conversation list is fetched
// again, and the conversations that moved on meanwhile fetch their new messages. Whether all of it came.
QCoro::Task<bool> HomeBloc::catchUpAfterReconnect() {
    auto refresh = refreshConversations(m_repositories.widgets, m_repositories.visitors, m_browserId, widgetAus());
    const bool listed = (co_await std::move(refresh)).has_value();
    if (listed) noteConversationListRead();
    auto catchUp = catchUpPending(m_repositories.visitors);
    const bool fetched = co_await std::move(catchUp);
    const bool complete = listed && fetched;
    co_return complete;
}

// ---- Outbox --------------------------------------------------------------------------------------------

void HomeBloc::resendUnsent() {
    if (isClosed() || m_outbox.isRunning()) return; // the pass running now schedules the next
    spawn(outboxPass());
}

QCoro::Task<> HomeBloc::answerFromOutside(HomeAnswerFromOutside event) {
    if (event.text.trimmed().isEmpty()) co_return;
    const std::optional<Visitor> visitor = m_repositories.widgets.getVisitor(event.au);
    if (!visitor || visitor->widgetAu != event.widgetAu) {
        Q_EMIT m_notices->outsideAnswerNotSent(event.text);
        co_return;
    }
    m_outbox.setWidgets(m_widgets);
    auto answering = m_outbox.answer(*visitor, std::move(event.text), ownAu());
    const bool settled = co_await std::move(answering);
    if (isClosed() || settled) co_return;
    m_outboxRetry.retry([this] { resendUnsent(); });
}

QCoro::Task<> HomeBloc::outboxPass() {
    m_outbox.setWidgets(m_widgets);
    Outbox::Pass pass;
    try {
        auto resending = m_outbox.resendAll();
        pass = co_await std::move(resending);
    } catch (const std::exception &error) {
        // A box that cannot be read now is read again at the next pass.
        qCWarning(lcStream) << "outbox pass failed:" << error.what();
        pass.left = 1;
    }
    if (isClosed()) co_return;
    if (pass.sent > 0 || pass.left > 0)
        qCInfo(lcStream) << "outbox:" << pass.sent << "sent," << pass.left << "still unsent";
    // Unsent messages are tried again with the back-off; with none, a look now and then finds those that a
    // send of this run leaves.
    if (pass.left > 0) {
        m_outboxRetry.retry([this] { resendUnsent(); });
    } else {
        m_outboxRetry.reset();
        m_outboxRetry.later([this] { resendUnsent(); });
    }
}

void HomeBloc::onSocketMessage(const Json &payload) {
    if (isClosed()) return;
    // Called before the handler runs, so that its store writes are grouped; onMessage counts on
    // this for its message and the heard-until mark.
    if (m_platform.groupStoreWrites) m_platform.groupStoreWrites();
    std::optional<MStream> event = decodeStreamEvent(payload, m_platform.envelope);
    if (event) spawn(onStram(std::move(*event)));
}

// ---- Stream events -------------------------------------------------------------------------------------

QCoro::Task<> HomeBloc::onStram(MStream event) {
    bool ok = false;
    const qint64 time = event.time.toLongLong(&ok);
    if (!ok || !m_eventTimes.take(time)) co_return;
    const QString &type = event.type;
    if (type == QStringLiteral("message"))
        co_await onMessage(std::move(event));
    else if (type == QStringLiteral("online"))
        co_await onOnline(std::move(event));
    else if (type == QStringLiteral("visitor_changed"))
        onVisitorChanged(event);
    else if (type == QStringLiteral("toAllMessage"))
        co_await onToAllMessage();
}

// An operator chat is matched by its whole channel. Otherwise the widget is what remains without
// the visitor and the dashes: channel v1-w1 with visitor v1 leaves w1, and so does w1-v1.
bool HomeBloc::inScope(const Message &message, const QString &visitorAu) const {
    const QString channel = message.channel.value_or(QString());
    if (m_scopeChannels.contains(channel)) return true;
    QString widget = channel;
    if (!visitorAu.isEmpty()) widget.remove(visitorAu);
    widget.remove(u'-');
    return m_scopeWidgets.contains(widget);
}

QCoro::Task<> HomeBloc::onMessage(MStream event) {
    Message *payload = std::get_if<Message>(&event.data);
    if (!payload || !m_op) co_return;
    Message message = std::move(*payload);
    if (message.from == ownAu()) {
        m_repositories.operators.typingTime(QStringLiteral("0"));
        co_return;
    }
    if (message.type == QStringLiteral("seen")) message.time = nowText();
    QString visitorAu = message.visitor.value_or(QString());
    if (visitorAu.contains(u'-')) visitorAu.remove(ownAu()).remove(u'-');
    if (!inScope(message, visitorAu)) {
        qCWarning(lcStream) << "message for a conversation outside this operator's widgets dropped;"
                            << ++m_droppedOutOfScope << "so far";
        co_return;
    }
    QString widgetAu = message.channel.value_or(QString());
    widgetAu.remove(visitorAu).remove(u'-');

    WidgetRepository &widgets = m_repositories.widgets;
    std::optional<Visitor> visitor = widgets.getVisitor(visitorAu);
    const bool unmet = !visitor;
    // A visitor that cannot be fetched now does not cost the message: it is stored all the same.
    try {
        if (unmet) {
            visitor = co_await widgets.getVisitorFromServer(m_browserId, visitorAu, widgetAu);
        } else if (message.type == QStringLiteral("fields")) {
            if (auto fresh =
                    co_await widgets.getVisitorFromServer(m_browserId, visitor->au, visitor->widgetAu)) {
                visitor->phone = fresh->phone;
                visitor->name = fresh->name;
                visitor->tags = fresh->tags;
                visitor->mail = fresh->mail;
            }
        }
    } catch (const std::exception &error) {
        qCWarning(lcStream) << "visitor of a message not fetched:" << error.what();
    }
    // After a fetch this runs in a later turn than the socket's: the writes below join a group of their
    // own, which keeps them in memory while the store cannot take them.
    if (m_platform.groupStoreWrites) m_platform.groupStoreWrites();
    if (m_selectedVisitor) {
        try {
            m_repositories.visitors.setLastVisitorChecked(m_selectedVisitor->au, ownAu());
        } catch (const std::exception &) {
        }
    }
    if (visitor && message.type != QStringLiteral("seen")) {
        visitor->lastMessageTs = message.time;
        if (message.data != QStringLiteral("{}"))
            visitor->lastMessage = message.from.value_or(QString()) + kSeparator + message.data;
        visitor->lastAction = message.time.value_or(QString());
        visitor->isTyping = false;
    }
    if (visitor) widgets.saveVisitor(*visitor);
    // Without its visitor the conversation cannot be listed: the list is short of it until read again.
    if (unmet && !visitor) noteConversationListFailed();
    m_repositories.visitors.internalSendMessage(message);
    // Stored in the same commit as the message, so the mark never runs ahead of what the store holds.
    if (message.type != QStringLiteral("seen") && message.time &&
        *message.time > m_repositories.visitors.data(kHeardUntil))
        m_repositories.visitors.data(kHeardUntil, *message.time);
    if (visitor) playNewMessageSound(message, *visitor);
}

// m_op must be set, which onMessage has checked. The call for attention is independent of sound
// and goes out even when there are no players. An open conversation gets its own sound for a
// partner's message too, while other conversations sound only when they are on this operator or
// waiting.
void HomeBloc::playNewMessageSound(const Message &message, const Visitor &visitor) {
    if (isQuietKind(message.type) || message.from == ownAu()) return;
    const bool fromPartner = isPartner(message.from.value_or(QString()));
    const bool wanted = !fromPartner && onMeOrWaiting(visitor);
    if (wanted) Q_EMIT m_attention->message(visitor, message);
    try {
        if (m_selectedVisitor && visitor.au == m_selectedVisitor->au) {
            if (m_conversationPlayer)
                m_conversationPlayer->play(soundAddress(m_op->appSettings.newMessageInConversation));
        } else if (wanted && m_newMessagePlayer) {
            m_newMessagePlayer->play(soundAddress(m_op->appSettings.newMessageSound));
        }
    } catch (const std::exception &) {
        // a sound that cannot play is skipped
    }
}

bool HomeBloc::onMeOrWaiting(const Visitor &visitor) {
    const auto widget = std::find_if(m_widgets.begin(), m_widgets.end(),
                                     [&](const MWidget &known) { return known.au == visitor.widgetAu; });
    if (widget == m_widgets.end() || !m_op) return false;
    return m_holderAnswers.onMeOrWait(*m_op, *widget, visitor.activeOp);
}

QCoro::Task<> HomeBloc::onOnline(MStream event) {
    if (!m_op || event.from == ownAu()) co_return;
    const QString *text = event.text();
    if (!text) co_return;
    Json presence;
    try {
        presence = json::parse(*text);
    } catch (const std::exception &) {
        co_return;
    }
    if (!presence.is_object()) co_return;
    const QString name = memberText(presence, "name");
    if (name == QStringLiteral("widget"))
        co_await onVisitorPresence(std::move(event), std::move(presence));
    else if (name == QStringLiteral("operator"))
        onOperatorPresence(event, presence);
}

QCoro::Task<> HomeBloc::onVisitorPresence(MStream event, Json presence) {
    const QString au = event.from;
    WidgetRepository &widgets = m_repositories.widgets;
    std::optional<Visitor> visitor = widgets.getVisitor(au);
    if (!visitor && m_fetchingVisitorAu != au) {
        m_fetchingVisitorAu = au;
        const QString widgetAu = event.receivers.value(0);
        try {
            visitor = co_await widgets.getVisitorFromServer(m_browserId, au, widgetAu);
            if (m_platform.groupStoreWrites) m_platform.groupStoreWrites(); // a later turn, as for messages
            if (visitor) widgets.getVisitorsBox().add(*visitor);
        } catch (const std::exception &error) {
            qCWarning(lcStream) << "visitor of a presence not fetched:" << error.what();
        }
        m_fetchingVisitorAu.clear();
    }
    if (visitor) {
        const bool isTyping = memberFlag(presence, "is-typing");
        const auto url = presence.find("pg-url");
        const auto title = presence.find("pg-tit");
        std::optional<QString> page = visitor->currentPage;
        if (url != presence.end() && url->is_string() && title != presence.end() && title->is_string())
            page = json::text(*url) + Visitor::kPageSeparator + json::text(*title);
        if (visitor->isTyping != isTyping || visitor->currentPage != page) {
            visitor->lastAction = nowText();
            visitor->isTyping = isTyping;
            visitor->isTypingVal = memberText(presence, "is-typing-val");
            visitor->currentPage = page;
            widgets.saveVisitor(*visitor);
        }
    }
    const QString widgetAu = visitor ? visitor->widgetAu : event.receivers.value(0);
    const bool passesFilter = m_widgetFilter == inbox::kAllWidgets || m_widgetFilter == widgetAu;
    if (m_onlineList.visitorSeen(au, m_platform.now(), passesFilter) && m_visitorOnlinePlayer) {
        try {
            m_visitorOnlinePlayer->play(soundAddress(m_op->appSettings.newMessageFromVisitorSound));
        } catch (const std::exception &) {
        }
    }
    publishOnlineList();
}

void HomeBloc::onOperatorPresence(const MStream &event, const Json &presence) {
    m_colleagues->presence(event.from, memberFlag(presence, "is-typing"),
                           memberText(presence, "is-typing-val"));
    m_onlineList.operatorSeen(event.from, m_platform.now());
    publishOnlineList();
}

void HomeBloc::onVisitorChanged(const MStream &event) {
    const Visitor *changed = event.visitor();
    if (!changed) return;
    if (!m_scopeWidgets.contains(changed->widgetAu)) {
        qCWarning(lcStream) << "visitor change outside this operator's widgets dropped;"
                            << ++m_droppedOutOfScope << "so far";
        return;
    }
    WidgetRepository &widgets = m_repositories.widgets;
    std::optional<Visitor> stored = widgets.getVisitor(changed->au);
    if (!stored) {
        widgets.getVisitorsBox().add(*changed);
        return;
    }
    // Only what this event speaks for is taken over. Typing state and page are left alone, since
    // they come from presence events.
    stored->name = changed->name;
    stored->lastAction = changed->lastAction;
    stored->activeOp = changed->activeOp;
    stored->tags = changed->tags;
    // A last message containing {} leaves both the stored text and its time untouched, so the two
    // keep belonging together.
    if (!changed->lastMessage.value_or(QString()).contains(QStringLiteral("{}"))) {
        stored->lastMessageTs = changed->lastMessageTs;
        stored->lastMessage = changed->lastMessage;
    }
    widgets.saveVisitor(*stored);
}

QCoro::Task<> HomeBloc::onToAllMessage() {
    m_repositories.operators.serverTime(QStringLiteral("appStarted"), QStringLiteral("0"));
    if (!m_selectedVisitor) {
        add(HomeLoad{m_widgetFilter});
        co_return;
    }
    // A copy, because m_selectedVisitor may change during the wait; the conversation that was open
    // when the event came is the one selected again.
    const Visitor open = *m_selectedVisitor;
    co_await m_repositories.widgets.updateVisitors(m_browserId, widgetAus());
    add(HomeVisitorSelected{open.au, open.widgetAu});
}

// ---- Presence and the periodic routine -----------------------------------------------------------------

void HomeBloc::publishOnlineList() {
    // Returns early when no id came or went since the last publishing, so repeated presence alone
    // does not redraw the list. After onClose the stream is shut and nothing is marked as
    // published.
    if (!m_onlineStream->isOpen() || !m_onlineList.checkOnlineIdsIsChanged()) return;
    m_onlineList.markPublished();
    OnlineEntries entries;
    for (const PresenceList::Entry &entry : m_onlineList.entries()) {
        entries.append({{QStringLiteral("t"), entry.t},
                        {QStringLiteral("au"), entry.au},
                        {QStringLiteral("lat"), QString::number(entry.lat)}});
    }
    m_onlineStream->add(entries);
}

// Each successful load calls this; the test keeps a reload from restarting the interval that is
// already running.
void HomeBloc::loop() {
    if (!isClosed() && !m_loop.isActive()) m_loop.start();
}

void HomeBloc::loopPass() {
    if (isClosed()) return;
    const qint64 now = m_platform.now();
    const qint64 typing = m_repositories.operators.typingTime().toLongLong();
    if (now - typing < kTypingForcesPresenceMs) m_imOnlineLastSendTime = 0;
    if (now - m_imOnlineLastSendTime > kPresenceIntervalMs && m_repositories.operators.status())
        sharePresence(now);
    registerPushToken();
    if (m_onlineList.expire(now) > 0) publishOnlineList();
    m_colleagues->expire();
}

void HomeBloc::sharePresence(qint64 now) {
    if (!m_socket || !m_op) return;
    const QString typingText = m_repositories.operators.typingTime();
    const qint64 typing = typingText.toLongLong();
    Json presence = Json::object();
    presence["name"] = "operator";
    presence["is-typing"] = typingText != QStringLiteral("0") && now - typing < kTypingShownMs;
    presence["is-typing-val"] = m_selectedVisitor ? m_selectedVisitor->au : QString();
    const QStringList aus = widgetAus();
    Json data = Json::object();
    data["channels"] = json::textArray(aus);
    data["from"] = ownAu();
    data["type"] = "online";
    // The receivers and the presence are sent as JSON text inside the JSON object, while the
    // channels stay a real array. onOnline parses the data text back, so the nesting has to stay.
    data["receivers"] = json::dump(json::textArray(addEndToKeys(aus)));
    data["data"] = json::dump(presence);
    Json payload = Json::object();
    payload["rooms"] = json::textArray(composeRooms());
    payload["data"] = std::move(data);
    // The time is noted only when the socket took the event, so a refused one is tried again on
    // the next pass.
    if (m_socket->emitEvent(QStringLiteral("share"), payload)) m_imOnlineLastSendTime = now;
}

void HomeBloc::registerPushToken() {
    if (!m_op) return;
    const std::optional<QString> token = m_repositories.operators.needToAddFCMToken(false);
    if (!token || token->isEmpty()) return;
    // The lambda has no captures on purpose of its lifetime: the temporary is gone after this
    // statement while the coroutine runs on. What it needs is passed as parameters, which are kept
    // in the coroutine's frame, and `self` keeps the bloc alive through the wait.
    spawn([](std::shared_ptr<HomeBloc> self, QString token) -> QCoro::Task<> {
        // The token is added to a copy, so m_op changes only once the service has answered with
        // the stored operator.
        Operator changed = *self->m_op;
        changed.addNewFCMToken(token);
        if (auto stored = co_await self->m_repositories.app.setAppSettings(self->m_browserId, changed)) {
            self->m_op = *stored;
            self->m_repositories.operators.needToAddFCMToken(true);
        }
    }(std::static_pointer_cast<HomeBloc>(shared_from_this()), *token));
}

// ---- Selection, move and close -------------------------------------------------------------------------

QCoro::Task<> HomeBloc::selectVisitor(HomeVisitorSelected event) {
    m_repositories.operators.typingTime(QStringLiteral("0"));
    if (m_movingVisitor && isPartner(event.au) && !isMoveCandidate(event.au)) {
        // Only an operator of the conversation's widget can take it; move mode goes on.
        Q_EMIT m_notices->moveRefused();
        co_return;
    }
    if (m_movingVisitor && isPartner(event.au)) {
        // The move is taken out of move mode before the wait, so a second choice cannot complete it again;
        // if the service cannot be reached it is put back and the operator can choose again.
        const Visitor moving = *m_movingVisitor;
        const QString code = m_moveCode.value_or(QString());
        m_movingVisitor.reset();
        m_moveCode.reset();
        const auto putBack = [this, &moving, &code] {
            if (m_movingVisitor) return;
            m_movingVisitor = moving;
            m_moveCode = code;
        };
        std::optional<Visitor> moved;
        try {
            moved = co_await m_repositories.visitors.setActiveOp(
                moving, putChatOnOp(code, moving.activeOp, event.au));
        } catch (...) {
            putBack();
            throw;
        }
        if (!moved) {
            // Refused: the conversation stays with whoever held it, and move mode goes on so that the
            // operator can choose someone else or cancel.
            putBack();
            Q_EMIT m_notices->moveRefused();
            co_return;
        }
        m_onlineStream->addSignal(OnlineStream::kMoveModeCanceled);
        co_return;
    }
    m_selectedVisitor = m_repositories.widgets.getVisitor(event.au);
    if (isPartner(event.au)) {
        co_await openPartnerChat(event.au);
    } else if (!m_selectedVisitor) {
        m_selectedVisitor =
            co_await m_repositories.widgets.getVisitorFromServer(m_browserId, event.au, event.widgetAu);
        if (m_selectedVisitor) m_repositories.widgets.getVisitorsBox().add(*m_selectedVisitor);
    }
    emitShowApp(m_selectedVisitor);
}

// An operator-to-operator chat shows as a conversation that is never stored.
QCoro::Task<> HomeBloc::openPartnerChat(QString partnerAu) {
    std::optional<Operator> partner = co_await m_repositories.operators.getOp(partnerAu);
    if (!partner) {
        for (const Di &member : std::as_const(m_partners)) {
            if (member.opAu == partnerAu && member.op) partner = member.op;
        }
    }
    m_selectedVisitor = makeColleagueChat(partnerAu, ownAu(), partner);
}

void HomeBloc::chatMoved(const HomeOnChatMoved &event) {
    m_movingVisitor = m_selectedVisitor;
    m_moveCode = event.code;
    m_selectedVisitor.reset();
    m_moveCandidates.clear();
    if (m_movingVisitor) {
        const QString widgetAu = m_movingVisitor->widgetAu;
        const auto widget = std::find_if(m_widgets.cbegin(), m_widgets.cend(),
                                         [&](const MWidget &candidate) { return candidate.au == widgetAu; });
        m_moveCandidates =
            moveCandidates(m_widgetMembers.value(widgetAu), widget == m_widgets.cend() ? nullptr : &*widget,
                           event.code, ownAu());
    }
    m_onlineStream->addSignal(OnlineStream::kMoveMode);
    emitShowApp(std::nullopt, inbox::kPartnersMode, m_movingVisitor ? m_movingVisitor->widgetAu : QString());
}

void HomeBloc::cancelMove() {
    m_movingVisitor.reset();
    m_moveCode.reset();
    m_selectedVisitor.reset();
    m_onlineStream->addSignal(OnlineStream::kMoveModeCanceled);
}

void HomeBloc::chatClosed() {
    // Closing is ignored during a move, so the partner choice that chatMoved put up stays until
    // the move is completed or cancelled.
    if (m_movingVisitor) return;
    m_onlineStream->addSignal(OnlineStream::kClosedNow);
    m_selectedVisitor.reset();
    emitShowApp(std::nullopt);
}

// ---- Helpers -------------------------------------------------------------------------------------------

void HomeBloc::emitShowApp(std::optional<Visitor> open, const QString &mode, const QString &movingWidgetAu) {
    HomeShowApp state;
    state.op = m_op.value_or(Operator{});
    state.di = m_di;
    state.selectedVisitor = std::move(open);
    state.onlineStream = m_onlineStream.get();
    state.partners = m_partners;
    state.mode = mode;
    state.movingWidgetAu = movingWidgetAu;
    if (!movingWidgetAu.isEmpty()) state.moveCandidates = m_moveCandidates;
    state.dark = m_repositories.app.dark();
    state.widgets = m_widgets;
    state.helpQuestions = m_helpQuestions;
    state.widgetCredits = m_widgetCredits;
    state.isCreator = m_isCreator;
    state.followsDesktop = m_repositories.app.followsDesktop();
    emitState(std::move(state));
}

QUrl HomeBloc::soundAddress(int number) const {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return nuvaro::soundAddress(m_platform.serviceBaseAddress, number);
}

QString HomeBloc::nowText() const {
    // Gives the machine's local time, in whole seconds.
    return QDateTime::fromMSecsSinceEpoch(m_platform.now()).toString(kTimePattern);
}

QStringList HomeBloc::widgetAus() const {
    return getWidgetAuList(m_di);
}

// The widgets, the partners' operator chats, then the widgets' online rooms.
QStringList HomeBloc::composeRooms() const {
    const QStringList aus = widgetAus();
    return aus + getChannelsFromPartnerDis(m_partners, ownAu()) + addEndToKeys(aus);
}

// Both sets are copies made from m_di and m_partners, so this has to be called again whenever
// either changes, or messages are judged by the old scope.
void HomeBloc::refreshScope() {
    const QStringList aus = widgetAus();
    m_scopeWidgets = QSet<QString>(aus.begin(), aus.end());
    const QStringList channels = getChannelsFromPartnerDis(m_partners, ownAu());
    m_scopeChannels = QSet<QString>(channels.begin(), channels.end());
}

bool HomeBloc::isMoveCandidate(const QString &au) const {
    return std::any_of(m_moveCandidates.begin(), m_moveCandidates.end(),
                       [&](const Di &member) { return member.opAu == au; });
}

bool HomeBloc::isPartner(const QString &au) const {
    return std::any_of(m_partners.begin(), m_partners.end(),
                       [&](const Di &member) { return member.opAu == au; });
}

// Empty until load has set m_op.
QString HomeBloc::ownAu() const {
    return m_op ? m_op->au : QString();
}

} // namespace nuvaro
