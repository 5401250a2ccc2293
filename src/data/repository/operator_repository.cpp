/*
 * Carries out the operator's account calls through the remote source, adding the browser id from
 * the local store to those that take one. login() and getOp() also store part of what comes back,
 * and setProfilePhoto() filters one argument; the others hand the answer on unchanged. Parameters
 * are taken by value so that they live in the coroutine's frame across the wait. The repository
 * itself must outlive a pending login() or getOp(), which use it again after resuming.
 */
#include "data/repository/operator_repository.h"

#include "core/widget_picture.h"

namespace nuvaro {

QCoro::Task<std::optional<Operator>> OperatorRepository::login(QString mail, QString password) {
    auto op = co_await m_remote.login(broswerId(), mail, password);
    // Without an operator in the answer, the stored first step and au stay as they were.
    if (op) {
        setFirstStep(op->firstStep);
        au(op->au);
    }
    co_return op;
}

QCoro::Task<std::optional<int>> OperatorRepository::signup(QString name, QString mail, QString password) {
    co_return co_await m_remote.signup(broswerId(), name, mail, password);
}

// No browser id goes with this call, nor with setPasswordByCode().
QCoro::Task<bool> OperatorRepository::sendForgetPassMail(QString mail) {
    co_return co_await m_remote.sendForgetPassMail(mail);
}

QCoro::Task<bool> OperatorRepository::setPasswordByCode(QString code, QString pass) {
    co_return co_await m_remote.setPasswordByCode(code, pass);
}

QCoro::Task<std::optional<Operator>> OperatorRepository::getOp(QString au) {
    auto op = co_await m_remote.getOp(broswerId(), au);
    // Refreshes the stored first step only; unlike login(), it leaves the stored au alone.
    if (op) setFirstStep(op->firstStep);
    co_return op;
}

// The plain list has no separate state for a refused read; a caller that must tell that from
// having no memberships uses readDi().
QCoro::Task<QList<Di>> OperatorRepository::getDi(QString au) {
    co_return co_await m_remote.getDi(broswerId(), au);
}

QCoro::Task<std::optional<QList<Di>>> OperatorRepository::readDi(QString au) {
    co_return co_await m_remote.readDi(broswerId(), au);
}

QCoro::Task<std::optional<Operator>> OperatorRepository::changeOp(QString au, QString name, QString post) {
    co_return co_await m_remote.changeOp(broswerId(), au, name, post);
}

QCoro::Task<bool> OperatorRepository::setProfilePhoto(std::optional<QByteArray> file, QString newp,
                                                      QString lastp, QString au) {
    // The picture being replaced is named only when it is the owner's own: the service would otherwise
    // drop a shared default for everybody.
    co_return co_await m_remote.setProfilePhoto(broswerId(), std::move(file), newp, replaceablePicture(lastp),
                                                au);
}

QCoro::Task<std::optional<QString>> OperatorRepository::uploadLandingPhoto(QByteArray file, QString wiau) {
    co_return co_await m_remote.uploadLandingPhoto(broswerId(), std::move(file), wiau);
}

QCoro::Task<std::optional<Visitor>> OperatorRepository::opClicked(QString channel) {
    co_return co_await m_remote.opClicked(broswerId(), channel);
}

QCoro::Task<bool> OperatorRepository::createOp(QString widget, QString mail, QString pass) {
    co_return co_await m_remote.createOp(broswerId(), widget, mail, pass);
}

// The result has three states. Test for none first and then read the value, because an optional
// that holds false still counts as true in a condition.
QCoro::Task<std::optional<bool>> OperatorRepository::checkDi(QString widget, QString mail) {
    co_return co_await m_remote.checkDi(broswerId(), widget, mail);
}

QCoro::Task<bool> OperatorRepository::deleteDi(QString op, QString widget) {
    co_return co_await m_remote.deleteDi(broswerId(), op, widget);
}

QCoro::Task<std::optional<Invoice>> OperatorRepository::getRemaning(QString au) {
    co_return co_await m_remote.getRemaning(broswerId(), au);
}

QCoro::Task<std::optional<Invoice>> OperatorRepository::getAIRemaning(QString au) {
    co_return co_await m_remote.getAIRemaning(broswerId(), au);
}

// None and an empty list are different results here, and both reach the caller as they came.
QCoro::Task<std::optional<QList<Invoice>>> OperatorRepository::getInvoices(QString au) {
    co_return co_await m_remote.getInvoices(broswerId(), au);
}

QCoro::Task<bool> OperatorRepository::addInvoice(Invoice invoice) {
    co_return co_await m_remote.addInvoice(broswerId(), std::move(invoice));
}

QCoro::Task<bool> OperatorRepository::makeFree(QString au) {
    co_return co_await m_remote.makeFree(broswerId(), au);
}

} // namespace nuvaro
