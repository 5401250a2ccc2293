/*
 * Runs the conversation list: events arrive through handle, change the held fields or the shared
 * index, and emitUpdate sends out the whole state. loadAll comes first, as it makes this holder
 * the current one, sets the index's rules, reads the store and registers runJob with the store's
 * listeners. From then on a store change goes through runJob's throttle to newChange, which pauses
 * the listeners' jobs and reads the changed records. Presence entries arrive by signal and go
 * straight to an update. Closing stops the timers, lifts the pause and drops the listener.
 */
#include "ui/home/conv_screen/bloc/conv_screen_bloc.h"
#include "ui/home/inbox_names.h"

#include "app/app_context.h"
#include "core/overloaded.h"
#include "core/relative_time.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conversation_ownership.h"
#include "data/repository/vi_list_listeners.h"

#include <QLoggingCategory>

namespace nuvaro {
namespace {

Q_LOGGING_CATEGORY(lcConvScreen, "nuvaro.inbox", QtInfoMsg)

// When a visitor last visited, for ordering the Visits list; the lowest order when unknown.
qint64 lastVisitOrder(const Visitor &visitor) {
    qint64 order = ConversationIndex::orderOf(std::nullopt);
    for (const Visit &visit : visitor.visits.value_or(QList<Visit>{}))
        order = std::max(order, ConversationIndex::orderOf(visit.time));
    return order;
}

} // namespace

ConvScreenBloc::ConvScreenBloc(Repositories repositories, Platform platform, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_platform(std::move(platform))
    , m_index(std::make_shared<ConversationIndex>()) {
    if (!m_platform.now) m_platform.now = [] { return currentTimeMs(); };
    m_catchUp.setSingleShot(true);
    QObject::connect(&m_catchUp, &QTimer::timeout, this, &ConvScreenBloc::runJob);
    m_pause.setSingleShot(true);
    QObject::connect(&m_pause, &QTimer::timeout, this, &ConvScreenBloc::resumeJobs);
}

ConvScreenBloc::~ConvScreenBloc() {
    // A holder destroyed without being closed would otherwise leave the shared listeners paused;
    // after a close this does nothing, because the flag is already down.
    resumeJobs();
}

std::shared_ptr<ConvScreenBloc> ConvScreenBloc::create(AppContext &context, OnlineStream *onlineStream) {
    Platform platform;
    platform.listeners = &context.viListListeners();
    platform.current = &context.currentConvScreen();
    platform.onlineStream = onlineStream;
    return std::make_shared<ConvScreenBloc>(ScreenRepositories::of(context), std::move(platform),
                                            &context.connectionNotice());
}

void ConvScreenBloc::onClose() {
    QObject::disconnect(m_subscription);
    m_catchUp.stop();
    m_pause.stop();
    // Holders all register under the same tag, so only the current one may delete it: a replaced
    // holder closing late would remove its successor's listener. loadAll calls close on the
    // previous holder while the slot still names it.
    if (m_platform.listeners && isCurrent()) m_platform.listeners->deleteViListListener(kJobTag);
    resumeJobs();
}

QCoro::Task<> ConvScreenBloc::handle(ConvScreenEvent event) {
    // The handlers refer to the event in this coroutine's frame and to lambdas in a temporary.
    // Both must outlast the suspensions, which holds because the visit is awaited within the same
    // full expression; storing the task and awaiting it later would leave the inner coroutines
    // with dangling lambdas.
    co_await std::visit(Overloaded{
                            [this](ConvScreenLoadAll &e) { return loadAll(std::move(e)); },
                            [this](ConvScreenNewChange &) { return newChange(); },
                            [this](ConvScreenNewChangeSeen &e) -> QCoro::Task<> {
                                newChangeSeen(e);
                                co_return;
                            },
                            [this](ConvScreenCloseList &e) { return closeList(std::move(e.visitors)); },
                            [this](ConvScreenChangeStatus &) -> QCoro::Task<> {
                                m_repositories.operators.status(!m_repositories.operators.status());
                                emitUpdate();
                                co_return;
                            },
                            [this](ConvScreenLoadVisits &) { return loadVisits(); },
                            [this](ConvScreenEnableCodeChanged &e) -> QCoro::Task<> {
                                // The chosen filter shows at once, whatever the reload that follows brings.
                                m_enableCode = e.code;
                                m_index->setFilter(m_enableCode);
                                emitUpdate();
                                co_return;
                            },
                            [this](ConvScreenNewChangeOnOp &) { return newChangeOnOp(); },
                            [this](ConvScreenLogout &) -> QCoro::Task<> {
                                m_repositories.operators.saveLogin(QString());
                                emitState(ConvScreenLogoutState{});
                                co_return;
                            },
                        },
                        event);
}

bool ConvScreenBloc::isCurrent() const {
    return m_platform.current && m_platform.current->lock().get() == this;
}

QCoro::Task<> ConvScreenBloc::loadAll(ConvScreenLoadAll event) {
    // A second load on the current holder is ignored, so the listener and the subscription are set
    // up once.
    if (isCurrent() || isClosed()) co_return;
    if (m_platform.current) {
        if (const auto previous = m_platform.current->lock()) previous->close();
        *m_platform.current = std::static_pointer_cast<ConvScreenBloc>(shared_from_this());
    }
    m_di = std::move(event.di);
    m_enableCode = std::move(event.filter);
    m_browserId = m_repositories.operators.broswerId();
    if (m_widgets.isEmpty()) co_await fetchWidgets();
    // The holder may have been closed while the widgets were fetched; going on would subscribe and
    // register a closed holder.
    if (isClosed()) co_return;
    m_op = std::move(event.op);
    subscribe();
    // The rules go in before the records, because measuring a record needs the last-look lookup
    // and classifying it needs the operator and the widgets.
    applyRules();
    m_storeRevision = 0; // read everything
    readStore(ConversationIndex::UnreadRule::LastLook);
    emitUpdate();
    if (m_platform.listeners) {
        // The inbox opens the shared box as it loads; the list does not depend on having been first.
        m_platform.listeners->initViListBox(m_repositories.widgets);
        // The listener holds a weak pointer: a strong one would keep this holder alive for as long
        // as it stays registered.
        const std::weak_ptr<ConvScreenBloc> weak =
            std::static_pointer_cast<ConvScreenBloc>(shared_from_this());
        m_platform.listeners->addListenerToViList(kJobTag, [weak] {
            if (const auto self = weak.lock()) self->runJob();
        });
    }
}

// A widget that cannot be fetched is left out of the list rather than keeping it from showing.
QCoro::Task<> ConvScreenBloc::fetchWidgets() {
    for (const QString &au : getWidgetAuList(m_di)) {
        try {
            std::optional<MWidget> widget = co_await m_repositories.widgets.getWidget(m_browserId, au);
            if (!widget) continue;
            const bool present = std::any_of(m_widgets.begin(), m_widgets.end(),
                                             [&](const MWidget &known) { return known.au == widget->au; });
            if (!present) m_widgets.append(std::move(*widget));
        } catch (const std::exception &error) {
            qCWarning(lcConvScreen) << "widget left out of the conversation list:" << error.what();
        }
    }
}

void ConvScreenBloc::applyRules() {
    // The index is shared with emitted states and can outlive this holder, so the lookup captures
    // the repository and a copy of the operator's "au" instead of this.
    VisitorRepository *visitors = &m_repositories.visitors;
    const QString ownAu = m_op ? m_op->au : QString();
    m_index->setRules(m_op.value_or(Operator{}), m_widgets, m_enableCode,
                      [visitors, ownAu](const QString &au) -> std::optional<qint64> {
                          bool ok = false;
                          const qint64 looked = visitors->getLastVisitorChecked(au, ownAu).toLongLong(&ok);
                          return ok ? std::optional<qint64>(looked) : std::nullopt;
                      });
}

void ConvScreenBloc::readStore(ConversationIndex::UnreadRule rule) {
    // The revision makes reads incremental: with revision 40 held, only the keys changed since
    // then come back, and each is handed to the index with its present record. On a reset the
    // whole box is measured anew. The rule reaches only the records read here; the others keep
    // their unread marks.
    const Box<Visitor> &box = m_repositories.widgets.getVisitorsBox();
    const BoxChanges changes = box.changesSince(m_storeRevision);
    m_storeRevision = changes.revision;
    if (changes.reset) {
        m_index->rebuild(box.entries(), rule);
        return;
    }
    for (qint64 key : changes.keys)
        m_index->update(key, box.get(key), rule);
}

void ConvScreenBloc::runJob() {
    if (isClosed()) return;
    const qint64 now = m_platform.now();
    // Example: with the last job at 5000, a change at 5300 and an interval of 1000, the timer is
    // set for 700 ms, and further changes before it fires leave it alone. Zero means no job has
    // run yet, and a negative span, from a clock set back, runs the job at once.
    const qint64 elapsed = now - m_lastJobTime;
    if (m_lastJobTime != 0 && elapsed >= 0 && elapsed < m_platform.jobIntervalMs) {
        if (!m_catchUp.isActive()) m_catchUp.start(int(m_platform.jobIntervalMs - elapsed));
        return;
    }
    m_lastJobTime = now;
    add(ConvScreenNewChange{});
}

QCoro::Task<> ConvScreenBloc::newChange() {
    ViListListeners *listeners = m_platform.listeners;
    // While jobs are paused nothing is read and the revision stays put, so the next read still
    // covers this change.
    if (isClosed() || (listeners && listeners->jobsPaused())) co_return;
    if (listeners) {
        listeners->setJobsPaused(true);
        // Remembers that this holder set the pause, so that resumeJobs lifts only its own and not
        // one set elsewhere.
        m_pausedJobs = true;
    }
    readStore(ConversationIndex::UnreadRule::OpenCountsUnread);
    emitUpdate();
    m_pause.start(m_platform.pauseMs);
    co_return;
}

void ConvScreenBloc::resumeJobs() {
    if (!m_pausedJobs) return;
    m_pausedJobs = false;
    if (m_platform.listeners) m_platform.listeners->setJobsPaused(false);
}

void ConvScreenBloc::newChangeSeen(const ConvScreenNewChangeSeen &event) {
    m_index->refreshUnread();
    m_selectedVisitor = event.visitor;
    emitUpdate();
}

// Each conversation is closed on its own, so that the operator learns which ones the service did not take;
// those stay in their segment. A connection that fails stops the rest, which count as not closed.
QCoro::Task<> ConvScreenBloc::closeList(QList<Visitor> visitors) {
    ConvCloseReport report;
    for (qsizetype at = 0; at < visitors.size(); ++at) {
        bool closed = false;
        try {
            auto closing = m_repositories.visitors.closeConversation(visitors.at(at), kCloseAllTeams);
            closed = co_await std::move(closing);
        } catch (const std::exception &error) {
            reportFailure(error);
            // Example: five conversations with the connection failing at index 2 after two
            // successes give 2 closed and three not closed, indexes 2 to 4; the failing one is
            // included.
            report.notClosed += visitors.mid(at);
            break;
        }
        if (closed)
            ++report.closed;
        else
            report.notClosed.append(visitors.at(at));
    }
    if (isClosed()) co_return;
    readStore(ConversationIndex::UnreadRule::OpenCountsUnread);
    emitUpdate(std::move(report));
}

QCoro::Task<> ConvScreenBloc::loadVisits() {
    auto read = m_repositories.visitors.getVisits(getWidgetAuList(m_di));
    auto visits = co_await orOnFailure(std::move(read));
    m_visitsFailed = !visits;
    if (!visits) {
        emitUpdate();
        co_return;
    }
    QList<Visitor> shown;
    // The filter is read after the wait, so a choice made while the visits were loading applies to
    // them.
    for (Visitor &visitor : *visits) {
        if (m_enableCode == inbox::kAllWidgets || m_enableCode == visitor.widgetAu)
            shown.append(std::move(visitor));
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Visitor &a, const Visitor &b) {
        return lastVisitOrder(a) > lastVisitOrder(b);
    });
    m_visits = std::move(shown);
    emitUpdate();
}

QCoro::Task<> ConvScreenBloc::newChangeOnOp() {
    if (m_op) {
        if (auto fresh = co_await m_repositories.operators.getOp(m_op->au)) m_op = std::move(*fresh);
    }
    emitUpdate();
}

void ConvScreenBloc::subscribe() {
    QObject::disconnect(m_subscription);
    if (!m_platform.onlineStream) return;
    m_subscription = QObject::connect(m_platform.onlineStream, &OnlineStream::added, this,
                                      [this](const OnlineEntries &entries) { onPresence(entries); });
}

void ConvScreenBloc::onPresence(const OnlineEntries &entries) {
    // The stream mixes signals with presence: the "au" of the first entry can be a marker that
    // clears the selection or also switches the move mode, and then the held presence list stays.
    // Any other list replaces it, an empty one included.
    const QString first = entries.isEmpty() ? QString() : entries.first().value(QStringLiteral("au"));
    if (first == OnlineStream::kClosedNow) {
        m_selectedVisitor.reset();
    } else if (first == OnlineStream::kMoveMode || first == OnlineStream::kMoveModeCanceled) {
        m_moveMode = first == OnlineStream::kMoveMode;
        m_selectedVisitor.reset();
    } else {
        m_presence = entries;
    }
    emitUpdate();
}

// A visitor who is online before their record is stored still shows, drawn from the presence entry.
QList<Visitor> ConvScreenBloc::onlineVisitors() const {
    QList<Visitor> list;
    for (const OnlineEntry &entry : m_presence) {
        if (entry.value(QStringLiteral("t")) != QStringLiteral("vi")) continue;
        const QString au = entry.value(QStringLiteral("au"));
        if (auto stored = m_repositories.widgets.getVisitor(au)) {
            list.append(std::move(*stored));
            continue;
        }
        Visitor placeholder;
        placeholder.au = au;
        placeholder.activeOp = QStringLiteral("[]");
        placeholder.tags = QStringLiteral("[]");
        placeholder.unread = false;
        list.append(std::move(placeholder));
    }
    return list;
}

void ConvScreenBloc::emitUpdate(std::optional<ConvCloseReport> closeReport) {
    ConvScreenValueUpdate update;
    update.closeReport = std::move(closeReport);
    // opsBegin must be read before takeOps, which moves it on: starting at 12 with three changes
    // waiting, this update covers 12 to 14 and the next begins at 15.
    update.opsBegin = m_index->opsBegin();
    update.ops = m_index->takeOps();
    // The update points at the live index, not a copy, so its contents go on changing after the
    // state is emitted.
    update.conversations = m_index;
    update.visits = m_visits;
    update.visitsFailed = m_visitsFailed;
    update.presence = m_presence;
    update.onlineVisitors = onlineVisitors();
    update.op = m_op;
    update.widgets = m_widgets;
    update.availability = m_repositories.operators.status();
    update.selectedVisitor = m_selectedVisitor;
    update.moveMode = m_moveMode;
    emitState(std::move(update));
}

} // namespace nuvaro
