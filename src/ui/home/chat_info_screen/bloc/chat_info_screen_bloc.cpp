/*
 * Keeps one visitor's record in m_load and emits the whole of it after each change. A
 * ChatInfoScreenPageInitial event must come first, since it sets the visitor that the other events
 * work on. Each request follows one path: change m_load, show it, wait for the repository, then
 * check that the same visitor is still shown before touching m_load again. Tag changes appear
 * before the service answers, and m_storedTags with the two counters decides what a refusal brings
 * back.
 */
#include "ui/home/chat_info_screen/bloc/chat_info_screen_bloc.h"

#include "app/app_context.h"
#include "core/overloaded.h"
#include "data/json.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

ChatInfoScreenBloc::ChatInfoScreenBloc(Repositories repositories, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories) {}

std::shared_ptr<ChatInfoScreenBloc> ChatInfoScreenBloc::create(AppContext &context) {
    return std::make_shared<ChatInfoScreenBloc>(ScreenRepositories::of(context), &context.connectionNotice());
}

// Items that are not texts are skipped one by one, so ["vip",3,"new"] gives "vip" and "new". Text
// that does not parse, or parses to something other than a list, gives an empty list.
QStringList ChatInfoScreenBloc::decodeTags(const QString &tags) {
    const auto parsed = json::tryParse(tags);
    QStringList list;
    if (!parsed || !parsed->is_array()) return list;
    for (const Json &item : *parsed) {
        if (item.is_string()) list.append(json::text(item));
    }
    return list;
}

QString ChatInfoScreenBloc::encodeTags(const QStringList &tags) {
    return json::dump(json::textArray(tags));
}

QCoro::Task<> ChatInfoScreenBloc::handle(ChatInfoScreenEvent event) {
    if (auto *initial = std::get_if<ChatInfoScreenPageInitial>(&event)) {
        pageInitial(std::move(initial->visitor));
        co_return;
    }
    // Until a visitor has been set there is no record to change or to send, so other events are
    // dropped.
    if (!m_hasVisitor) co_return;
    if (auto *statics = std::get_if<ChatInfoScreenLoadStatics>(&event)) {
        co_await loadStatics(statics->opAu);
    } else if (auto *data = std::get_if<ChatInfoScreenUpdateVisitorData>(&event)) {
        co_await updateVisitorData(std::move(*data));
    } else if (auto *added = std::get_if<ChatInfoScreenNewTag>(&event)) {
        QStringList tags = decodeTags(m_load.visitor.tags);
        tags.append(added->tag);
        co_await storeTags(std::move(tags));
    } else if (auto *removed = std::get_if<ChatInfoScreenDeleteTag>(&event)) {
        QStringList tags = decodeTags(m_load.visitor.tags);
        // Takes out the first match only: removing "a" from a, b, a leaves b, a.
        tags.removeOne(removed->tag);
        co_await storeTags(std::move(tags));
    }
}

void ChatInfoScreenBloc::pageInitial(Visitor visitor) {
    m_load = ChatInfoScreenLoad{};
    m_load.visitor = std::move(visitor);
    m_storedTags = m_load.visitor.tags;
    m_hasVisitor = true;
    // Stores begun before this page carry a number no higher than m_tagStores, so a late success
    // from one of them fails the order test in storeTags() and cannot replace m_storedTags. That
    // is also why m_tagStores is not reset here.
    m_storedOrder = m_tagStores;
    show();
}

QCoro::Task<> ChatInfoScreenBloc::loadStatics(QString opAu) {
    // One statistics request runs at a time; a second press during the wait does nothing.
    if (m_load.staticsLoading) co_return;
    const QString visitorAu = m_load.visitor.au;
    m_load.staticsLoading = true;
    m_load.staticsFailed = false;
    show();
    auto fetch = m_repositories.widgets.getVisitorStatics(m_repositories.operators.broswerId(), visitorAu);
    std::optional<QList<Visit>> visits = co_await orOnFailure(std::move(fetch));
    // The page may have been set to another visitor during the wait. The loading flags then belong
    // to that visitor and must be left alone.
    if (!stillShowing(visitorAu)) co_return;
    m_load.staticsLoading = false;
    m_load.staticsFailed = !visits;
    if (visits) m_load.visits = std::move(visits);
    show();
    // Tests the stored visits and not this answer, so visits from an earlier load still lead on to
    // the place and the rating when a repeat fails.
    if (m_load.visits) co_await loadPlaceAndRate(opAu, visitorAu);
}

// The place and the rating are extras: without them the statistics still stand.
QCoro::Task<> ChatInfoScreenBloc::loadPlaceAndRate(QString opAu, QString visitorAu) {
    const QString widgetAu = m_load.visitor.widgetAu;
    auto place = m_repositories.widgets.getInformationOfIp(m_load.visitor.ip);
    std::optional<QMap<QString, QString>> located = co_await orOnFailure(std::move(place));
    if (!stillShowing(visitorAu)) co_return;
    m_load.ipInformation = std::move(located);
    show();
    auto rate = m_repositories.visitors.getVisitorRate(m_repositories.operators.broswerId(), widgetAu, opAu,
                                                       visitorAu);
    QString rated = co_await orOnFailure(std::move(rate));
    if (!stillShowing(visitorAu)) co_return;
    m_load.rate = std::move(rated);
    show();
}

QCoro::Task<> ChatInfoScreenBloc::updateVisitorData(ChatInfoScreenUpdateVisitorData data) {
    if (m_load.saving) co_return;
    // This copy from before the wait serves the request, the check afterwards and the fields that
    // are put back into the answer.
    const Visitor visitor = m_load.visitor;
    m_load.saving = true;
    m_load.saveFailed = false;
    show();
    // The visitor and widget come first; the description goes back as it is so that it survives.
    auto store = m_repositories.visitors.setVisitorData(visitor.au, visitor.widgetAu, data.name, data.mail,
                                                        data.phone, visitor.descr);
    std::optional<Visitor> stored = co_await orOnFailure(std::move(store));
    if (!stillShowing(visitor.au)) co_return;
    m_load.saving = false;
    m_load.saveFailed = !stored;
    if (stored) {
        // The answer is the service's record; what only this console knows of the visitor stays.
        Visitor taken = *stored;
        taken.currentPage = visitor.currentPage;
        taken.visits = visitor.visits;
        taken.unread = visitor.unread;
        taken.isTyping = visitor.isTyping;
        taken.isTypingVal = visitor.isTypingVal;
        m_load.visitor = std::move(taken);
        m_storedTags = m_load.visitor.tags;
    }
    show();
}

// The chips change at once; a list the service did not take goes back to the one it holds.
QCoro::Task<> ChatInfoScreenBloc::storeTags(QStringList tags) {
    // Numbers the stores so that answers arriving out of order can be told apart. If store 2 is
    // taken before store 1, m_storedOrder is 2, and the later success of store 1 fails the test 1
    // > 2 and leaves the newer list in place.
    const int order = ++m_tagStores;
    const QString visitorAu = m_load.visitor.au;
    m_load.visitor.tags = encodeTags(tags);
    show();
    auto store = m_repositories.visitors.setTags(m_load.visitor);
    std::optional<QStringList> taken = co_await orOnFailure(std::move(store));
    if (!stillShowing(visitorAu)) co_return;
    if (taken) {
        if (order > m_storedOrder) {
            m_storedTags = encodeTags(tags);
            m_storedOrder = order;
        }
        co_return;
    }
    // A later store that is still running settles the list itself.
    if (order != m_tagStores) co_return;
    // With store 1 taken and store 2 refused, the chips return to the list of store 1. The counter
    // lets the screen tell a new refusal from a redraw of the old one, which a flag could not do.
    m_load.visitor.tags = m_storedTags;
    ++m_load.tagsRefused;
    show();
}

} // namespace nuvaro
