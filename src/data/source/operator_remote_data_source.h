#pragma once

#include "data/di.h"
#include "data/invoice.h"
#include "data/op_analytics_model.h"
#include "data/operator.h"
#include "data/source/service_client.h"
#include "data/visitor.h"

#include <QCoroTask>

#include <optional>

namespace nuvaro {

// The operator's account on the service: sign-in and sign-up, profile, memberships, operators of a widget
// and billing. Each call builds its request and reads the answer; "not Ok" is the call's own no-result.
class OperatorRemoteDataSource {
public:
    explicit OperatorRemoteDataSource(ServiceClient &client)
        : m_client(client) {}

    QCoro::Task<std::optional<Operator>> login(QString browser, QString mail, QString password);
    QCoro::Task<std::optional<int>> signup(QString browser, QString name, QString mail, QString password);
    QCoro::Task<bool> sendForgetPassMail(QString mail);
    QCoro::Task<bool> setPasswordByCode(QString code, QString pass);
    QCoro::Task<std::optional<Operator>> getOp(QString browser, QString au);
    QCoro::Task<QList<Di>> getDi(QString browser, QString au);
    // The same read, none when the service refused it rather than answered with no membership.
    QCoro::Task<std::optional<QList<Di>>> readDi(QString browser, QString au);
    QCoro::Task<std::optional<Operator>> changeOp(QString browser, QString au, QString name, QString post);
    QCoro::Task<bool> setProfilePhoto(QString browser, std::optional<QByteArray> file, QString newp,
                                      QString lastp, QString au);
    QCoro::Task<std::optional<QString>> uploadLandingPhoto(QString browser, QByteArray file, QString wiau);
    QCoro::Task<std::optional<Visitor>> opClicked(QString browser, QString channel);
    QCoro::Task<bool> createOp(QString browser, QString widget, QString mail, QString pass);
    QCoro::Task<std::optional<bool>> checkDi(QString browser, QString widget, QString mail);
    QCoro::Task<bool> deleteDi(QString browser, QString op, QString widget);
    QCoro::Task<std::optional<Invoice>> getRemaning(QString browser, QString au);
    QCoro::Task<std::optional<Invoice>> getAIRemaning(QString browser, QString au);
    // None when the service did not give the list: not the same as an account without invoices.
    QCoro::Task<std::optional<QList<Invoice>>> getInvoices(QString browser, QString au);
    QCoro::Task<bool> addInvoice(QString browser, Invoice invoice);
    QCoro::Task<bool> makeFree(QString browser, QString au);
    QCoro::Task<qint64> getDollarPrice();
    // The operator's statistics in a widget between two day starts (seconds since the epoch, as text).
    QCoro::Task<std::optional<OpAnalyticsModel>> getAnalytics(QString browser, QString au, QString wi,
                                                              QString st, QString et);

private:
    QCoro::Task<std::optional<Invoice>> remaining(QString path, QString browser, QString au);

    ServiceClient &m_client;
};

} // namespace nuvaro
