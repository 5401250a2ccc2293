/*
 * Offers the service's widget requests as awaitable tasks, all sent through one borrowed
 * ServiceClient. The result type shows how an unusable answer appears: ListRead keeps a failed
 * read apart from a file with nothing stored, an optional is empty, a bool is false, and getDi
 * gives an empty list. The coroutines take their arguments by value, since a task can outlive the
 * expression that started it.
 */
#pragma once

#include "data/di.h"
#include "data/help_cat.h"
#include "data/hook.h"
#include "data/m_dialog.h"
#include "data/m_widget.h"
#include "data/menu_chat.h"
#include "data/quick_reply.h"
#include "data/source/list_read.h"
#include "data/source/service_client.h"
#include "data/visit.h"
#include "data/visitor.h"
#include "data/widget_analytics_model.h"

#include <QCoroTask>
#include <QMap>

#include <optional>

namespace nuvaro {

// A widget on the service: its record and configuration, operators, the conversation list, quick replies,
// content files, bot embedding and file uploads.
class WidgetRemoteDataSource {
public:
    explicit WidgetRemoteDataSource(ServiceClient &client)
        : m_client(client) {}

    QCoro::Task<std::optional<QList<Visitor>>> updateVisitors(QString browser, QStringList widgets);
    QCoro::Task<std::optional<Visitor>> getVisitorFromServer(QString browser, QString au, QString wiau);
    QCoro::Task<std::optional<QList<Visit>>> getVisitorStatics(QString browser, QString viAu);
    // The keys are country, regionName, city, lat, lon and isp, each present only when the answer
    // gave it a value.
    QCoro::Task<std::optional<QMap<QString, QString>>> getInformationOfIp(QString ip);
    QCoro::Task<std::optional<MWidget>> getWidget(QString browser, QString au);
    QCoro::Task<QList<Di>> getDi(QString browser, QString au);
    QCoro::Task<bool> updateWidget(QString browser, MWidget widget, QString au);
    QCoro::Task<std::optional<MWidget>> newWidget(QString browser, MWidget widget, QString au);
    QCoro::Task<bool> deleteWi(QString browser, QString wi);
    QCoro::Task<std::optional<QList<QuickReply>>> quickReplies(QString path, Json parameters);
    QCoro::Task<ListRead<MDialog>> getDialogFlow(QString id);
    QCoro::Task<bool> setDialogFlow(QString browser, QString widget, QString json);
    QCoro::Task<ListRead<HelpCat>> getHelpCenter(QString widget);
    // The widget's statistics between two day starts (seconds since the epoch, as text).
    QCoro::Task<std::optional<WidgetAnalyticsModel>> getAnalytics(QString browser, QString widget, QString st,
                                                                  QString et);
    QCoro::Task<bool> setHelpCenter(QString browser, QString widget, QString json);
    QCoro::Task<ListRead<Hook>> getHooks(QString widget);
    QCoro::Task<bool> setHooks(QString browser, QString widget, QString json);
    QCoro::Task<ListRead<MenuChat>> getQAButtons(QString widget);
    QCoro::Task<bool> setQAButton(QString browser, QString widget, QString json);
    // The pair holds id, then public_id.
    QCoro::Task<std::optional<std::pair<QString, QString>>> setBotEmbedding(QString browser, QString wi,
                                                                            QString prompt);
    QCoro::Task<std::optional<QString>> sendFile(QString path, QString browser, QString name,
                                                 QByteArray file);

private:
    QCoro::Task<bool> postOk(QString path, Json parameters);
    // Defined in the .cpp file, so it can be used only there unless the definition moves into this
    // header.
    template <class T>
    QCoro::Task<ListRead<T>> readList(QString path, bool enveloped);
    // May replace an empty team list in the widget. References are fine here because this is a
    // plain function that finishes before its caller suspends.
    static Json widgetParameters(const QString &browser, MWidget &widget, const QString &au);

    // Not owned. The client, and this object too, must outlive every task that has not finished,
    // because a resumed coroutine still uses them.
    ServiceClient &m_client;
};

} // namespace nuvaro
