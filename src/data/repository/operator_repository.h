/*
 * Puts the stored session and the remote service behind one object. Plain calls are answered by
 * the local source at once, while those returning a task go to the remote one and must be awaited
 * for their result. The two meet in broswerId(), which is read from the local source for each
 * remote call that needs it.
 */
#pragma once

#include "data/source/operator_remote_data_source.h"
#include "data/source/operator_sp_data_source.h"

namespace nuvaro {

// The console's gateway to the operator's account and session.
class OperatorRepository {
public:
    OperatorRepository(PreferenceStore &preferences, ServiceClient &client)
        : m_sp(preferences)
        , m_remote(client) {}

    // Local
    QString broswerId() { return m_sp.broswerId(); }
    std::optional<QString> getLogin() { return m_sp.getLogin(); }
    bool saveLogin(const QString &au) { return m_sp.saveLogin(au); }
    std::optional<QString> au() { return m_sp.au(); }
    // Overloads differ by argument alone: au() reads the stored value, while au(x) writes it. The
    // same pattern holds for status, typingTime and serverTime.
    QString au(const QString &au) { return m_sp.au(au); }
    bool setFirstStep(const QString &text) { return m_sp.setFirstStep(text); }
    bool status() { return m_sp.status(); }
    // Pointers and integers convert to bool, so passing one by mistake would pick this writing
    // overload.
    bool status(bool value) { return m_sp.status(value); }
    QString typingTime() { return m_sp.typingTime(); }
    QString typingTime(const QString &value) { return m_sp.typingTime(value); }
    // Values are looked up by key: one argument reads and may give none, two arguments write.
    std::optional<QString> serverTime(const QString &key) { return m_sp.serverTime(key); }
    QString serverTime(const QString &key, const QString &value) { return m_sp.serverTime(key, value); }
    std::optional<QString> needToAddFCMToken(bool done) { return m_sp.needToAddFCMToken(done); }

    // Remote
    QCoro::Task<std::optional<Operator>> login(QString mail, QString password);
    // Zero and none are different results, so test the optional itself before using its number.
    QCoro::Task<std::optional<int>> signup(QString name, QString mail, QString password);
    QCoro::Task<bool> sendForgetPassMail(QString mail);
    QCoro::Task<bool> setPasswordByCode(QString code, QString pass);
    QCoro::Task<std::optional<Operator>> getOp(QString au);
    QCoro::Task<QList<Di>> getDi(QString au);
    // The operator's memberships, none when the service refused the read (an empty list is an answer).
    QCoro::Task<std::optional<QList<Di>>> readDi(QString au);
    QCoro::Task<std::optional<Operator>> changeOp(QString au, QString name, QString post);
    // lastp passes through replaceablePicture() before it is sent, so the service may receive
    // something other than the name given here.
    QCoro::Task<bool> setProfilePhoto(std::optional<QByteArray> file, QString newp, QString lastp,
                                      QString au);
    QCoro::Task<std::optional<QString>> uploadLandingPhoto(QByteArray file, QString wiau);
    QCoro::Task<std::optional<Visitor>> opClicked(QString channel);
    QCoro::Task<bool> createOp(QString widget, QString mail, QString pass);
    QCoro::Task<std::optional<bool>> checkDi(QString widget, QString mail);
    QCoro::Task<bool> deleteDi(QString op, QString widget);
    QCoro::Task<std::optional<Invoice>> getRemaning(QString au);
    QCoro::Task<std::optional<Invoice>> getAIRemaning(QString au);
    QCoro::Task<std::optional<QList<Invoice>>> getInvoices(QString au);
    QCoro::Task<bool> addInvoice(Invoice invoice);
    QCoro::Task<bool> makeFree(QString au);
    // Returns the remote source's task directly, without a browser id. The result is a bare
    // number, with no none to mark a missing price.
    QCoro::Task<qint64> getDollarPrice() { return m_remote.getDollarPrice(); }
    // Not a coroutine itself: the browser id is read as soon as this is called, the texts are
    // moved on, and the remote source's own task is returned.
    QCoro::Task<std::optional<OpAnalyticsModel>> getAnalytics(QString au, QString wi, QString start,
                                                              QString end) {
        return m_remote.getAnalytics(broswerId(), std::move(au), std::move(wi), std::move(start),
                                     std::move(end));
    }

private:
    OperatorSpDataSource m_sp;
    OperatorRemoteDataSource m_remote;
};

} // namespace nuvaro
