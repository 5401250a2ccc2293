#pragma once

#include "data/source/widget_box_data_source.h"
#include "data/source/widget_remote_data_source.h"

#include <functional>

namespace nuvaro {

// Widgets and the cached conversation list of all of them. Callers pass the browser identifier.
class WidgetRepository {
public:
    // Both sources are built from objects the caller owns: one works on the local boxes, the other
    // on the service.
    WidgetRepository(BoxStore &boxes, ServiceClient &client)
        : m_boxes(boxes)
        , m_remote(client) {}

    // Local
    Box<Visitor> &getVisitorsBox() { return m_boxes.getVisitorsBox(); }
    // Looks only in the local box; getVisitorFromServer is the one that asks the service.
    std::optional<Visitor> getVisitor(const QString &au) { return m_boxes.getVisitor(au); }
    // Writes over the last stored visitor with this "au", or adds it when there is none.
    void saveVisitor(const Visitor &visitor) {
        m_boxes.saveVisitor(visitor, WidgetBoxDataSource::Match::Last);
    }
    // `box` is the name the replies are filed under. The remote quick reply calls file them under
    // the widget's `au`, so use that same text here and when reading them back.
    bool saveQuickReply(const QString &box, const QList<QuickReply> &replies) {
        return m_boxes.saveQuickReply(box, replies);
    }
    QList<QuickReply> internalGetQuickReplies(const QString &box) {
        return m_boxes.internalGetQuickReplies(box);
    }

    // Remote
    // `beforeSave` sees the fetched list before it replaces the stored one: what the new list implies is
    // recorded first, and survives the console stopping in between.
    QCoro::Task<std::optional<QList<Visitor>>> updateVisitors(
        QString browser, QStringList widgets, std::function<void(const QList<Visitor> &)> beforeSave = {});
    QCoro::Task<std::optional<Visitor>> getVisitorFromServer(QString browser, QString au, QString wiau) {
        return m_remote.getVisitorFromServer(std::move(browser), std::move(au), std::move(wiau));
    }
    QCoro::Task<std::optional<QList<Visit>>> getVisitorStatics(QString browser, QString viAu) {
        return m_remote.getVisitorStatics(std::move(browser), std::move(viAu));
    }
    QCoro::Task<std::optional<QMap<QString, QString>>> getInformationOfIp(QString ip) {
        return m_remote.getInformationOfIp(std::move(ip));
    }
    QCoro::Task<std::optional<MWidget>> getWidget(QString browser, QString au) {
        return m_remote.getWidget(std::move(browser), std::move(au));
    }
    QCoro::Task<QList<Di>> getDi(QString browser, QString au) {
        return m_remote.getDi(std::move(browser), std::move(au));
    }
    QCoro::Task<bool> updateWidget(QString browser, MWidget widget, QString au) {
        return m_remote.updateWidget(std::move(browser), std::move(widget), std::move(au));
    }
    QCoro::Task<std::optional<MWidget>> newWidget(QString browser, MWidget widget, QString au) {
        return m_remote.newWidget(std::move(browser), std::move(widget), std::move(au));
    }
    QCoro::Task<bool> deleteWi(QString browser, QString wi) {
        return m_remote.deleteWi(std::move(browser), std::move(wi));
    }
    QCoro::Task<std::optional<QList<QuickReply>>> getQuickReplies(QString browser, QString au);
    QCoro::Task<std::optional<QList<QuickReply>>> addQuickReply(QString browser, QString au,
                                                                QuickReply reply);
    QCoro::Task<std::optional<QList<QuickReply>>> updateQuickReply(QString browser, QString au,
                                                                   QuickReply reply);
    QCoro::Task<std::optional<QList<QuickReply>>> deleteQuickReply(QString browser, QString au, QString id);
    QCoro::Task<ListRead<MDialog>> getDialogFlow(QString id) { return m_remote.getDialogFlow(std::move(id)); }
    QCoro::Task<bool> setDialogFlow(QString browser, QString widget, QString json) {
        return m_remote.setDialogFlow(std::move(browser), std::move(widget), std::move(json));
    }
    QCoro::Task<std::optional<WidgetAnalyticsModel>> getAnalytics(QString browser, QString widget,
                                                                  QString start, QString end) {
        return m_remote.getAnalytics(std::move(browser), std::move(widget), std::move(start), std::move(end));
    }
    QCoro::Task<ListRead<HelpCat>> getHelpCenter(QString widget) {
        return m_remote.getHelpCenter(std::move(widget));
    }
    QCoro::Task<bool> setHelpCenter(QString browser, QString widget, QString json) {
        return m_remote.setHelpCenter(std::move(browser), std::move(widget), std::move(json));
    }
    QCoro::Task<ListRead<Hook>> getHooks(QString widget) { return m_remote.getHooks(std::move(widget)); }
    QCoro::Task<bool> setHooks(QString browser, QString widget, QString json) {
        return m_remote.setHooks(std::move(browser), std::move(widget), std::move(json));
    }
    QCoro::Task<ListRead<MenuChat>> getQAButtons(QString widget) {
        return m_remote.getQAButtons(std::move(widget));
    }
    QCoro::Task<bool> setQAButton(QString browser, QString widget, QString json) {
        return m_remote.setQAButton(std::move(browser), std::move(widget), std::move(json));
    }
    QCoro::Task<std::optional<std::pair<QString, QString>>> setBotEmbedding(QString browser, QString wi,
                                                                            QString prompt) {
        return m_remote.setBotEmbedding(std::move(browser), std::move(wi), std::move(prompt));
    }
    QCoro::Task<std::optional<QString>> sendFile(QString browser, QString name, QByteArray file) {
        return m_remote.sendFile(QStringLiteral("php/chat/upload-file.php"), std::move(browser),
                                 std::move(name), std::move(file));
    }
    QCoro::Task<std::optional<QString>> sendVoice(QString browser, QString name, QByteArray file) {
        return m_remote.sendFile(QStringLiteral("php/chat/upload-voice-file.php"), std::move(browser),
                                 std::move(name), std::move(file));
    }

private:
    // The shared end of the four quick reply calls. It is private because `path` and `parameters`
    // must belong together, which the public methods see to.
    QCoro::Task<std::optional<QList<QuickReply>>> storeQuickReplies(QString au, QString path,
                                                                    Json parameters);

    // Members are initialised in this order, which the constructor's list follows.
    WidgetBoxDataSource m_boxes;
    WidgetRemoteDataSource m_remote;
};

} // namespace nuvaro
