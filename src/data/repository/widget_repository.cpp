/*
 * Fetches the conversation list and the quick replies, and stores what the service returns. Each
 * quick reply call builds its own parameters and hands them with a path to storeQuickReplies,
 * which makes the request and saves the list that comes back. Changes are therefore never patched
 * into the local list; the service's answer is what gets stored.
 */
#include "data/repository/widget_repository.h"

namespace nuvaro {

QCoro::Task<std::optional<QList<Visitor>>> WidgetRepository::updateVisitors(
    QString browser, QStringList widgets, std::function<void(const QList<Visitor> &)> beforeSave) {
    auto visitors = co_await m_remote.updateVisitors(browser, widgets);
    // None leaves the stored list alone, while an empty list is a valid answer and is saved.
    if (visitors) {
        // The callback is optional, and calling an empty std::function would throw.
        if (beforeSave) beforeSave(*visitors);
        m_boxes.saveVisitors(*visitors);
    }
    co_return visitors;
}

QCoro::Task<std::optional<QList<QuickReply>>> WidgetRepository::storeQuickReplies(QString au, QString path,
                                                                                  Json parameters) {
    // Adding, changing and deleting also answer with a list of replies, so all four operations can
    // end here. On none the stored replies stay.
    auto replies = co_await m_remote.quickReplies(path, std::move(parameters));
    if (replies)
        m_boxes.saveQuickReply(au, *replies);
    co_return replies;
}

QCoro::Task<std::optional<QList<QuickReply>>> WidgetRepository::getQuickReplies(QString browser, QString au) {
    Json parameters = makeParameters({{"browser", browser}, {"au", au}});
    co_return co_await storeQuickReplies(au, QStringLiteral("quick-reply/get.php"), std::move(parameters));
}

QCoro::Task<std::optional<QList<QuickReply>>> WidgetRepository::addQuickReply(QString browser, QString au,
                                                                              QuickReply reply) {
    // The reply's id is left out, as a new reply has none until the service stores it.
    Json parameters =
        makeParameters({{"browser", browser}, {"au", au}, {"title", reply.title}, {"content", reply.content}});
    co_return co_await storeQuickReplies(au, QStringLiteral("quick-reply/add.php"), std::move(parameters));
}

QCoro::Task<std::optional<QList<QuickReply>>> WidgetRepository::updateQuickReply(QString browser, QString au,
                                                                                 QuickReply reply) {
    // Here the id goes along, telling the service which reply the new title and content belong to.
    Json parameters = makeParameters(
        {{"browser", browser}, {"au", au}, {"id", reply.id}, {"title", reply.title}, {"content", reply.content}});
    co_return co_await storeQuickReplies(au, QStringLiteral("quick-reply/update.php"), std::move(parameters));
}

QCoro::Task<std::optional<QList<QuickReply>>> WidgetRepository::deleteQuickReply(QString browser, QString au,
                                                                                 QString id) {
    Json parameters = makeParameters({{"browser", browser}, {"au", au}, {"id", id}});
    co_return co_await storeQuickReplies(au, QStringLiteral("quick-reply/delete.php"), std::move(parameters));
}

} // namespace nuvaro
