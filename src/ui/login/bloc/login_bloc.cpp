/*
 * Turns sign-in events into the states the Login widget shows. handle() sends each event to its
 * branch: plain page changes emit a state at once, while requests check their input, call the
 * repository and emit the outcome. Sign-in and sign-up also emit a waiting state before their
 * call. A reset code arrives with LoginLoaded and is held in m_code until a password change
 * succeeds.
 */
#include "ui/login/bloc/login_bloc.h"

#include "core/password_rule.h"

#include "core/overloaded.h"
#include "data/repository/operator_repository.h"

#include <QRegularExpression>

namespace nuvaro {
namespace {

// A task that is finished already: std::visit needs the same return type from each branch,
// including those with nothing to await.
QCoro::Task<> done() {
    co_return;
}

} // namespace

bool LoginBloc::isMail(const QString &text) {
    // Nothing anchors the end: a domain of mail.site.com matches as far as mail.site and the rest
    // is not looked at, while a domain without a dot fails.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9]+\.[a-zA-Z]+)"));
    return pattern.match(text).hasMatch();
}

bool LoginBloc::isStrongPassword(const QString &text) {
    return nuvaro::isStrongPassword(text);
}

// The event lives in this coroutine's frame until the awaited branch ends, and requests are moved
// into the parameters of their own coroutines, so no reference dangles across a suspension.
QCoro::Task<> LoginBloc::handle(LoginEvent event) {
    co_await std::visit(
        Overloaded{
            [this](LoginLoaded &e) {
                loaded(e);
                return done();
            },
            [this](LoginSigninClicked &) {
                emitState(LoginOpenSignin{});
                return done();
            },
            [this](LoginSignupClicked &) {
                emitState(LoginOpenSignup{});
                return done();
            },
            [this](LoginForgetPasswordClicked &) {
                emitState(LoginOpenForget{QString()});
                return done();
            },
            [this](LoginSignInRequest &e) { return signIn(std::move(e)); },
            [this](LoginSinUpRequest &e) { return signUp(std::move(e)); },
            [this](LoginForgetPasswordSendRecoveryMail &e) { return sendRecoveryMail(std::move(e)); },
            [this](LoginPassChange &e) { return changePassword(std::move(e)); },
        },
        event);
}

// A reset code wins over a saved login. With neither, no state is emitted and the page stays as it
// is.
void LoginBloc::loaded(const LoginLoaded &event) {
    if (event.code) {
        m_code = event.code;
        emitState(LoginOpenRpScreen{QString()});
        return;
    }
    const auto session = m_operators.getLogin();
    if (session && !session->isEmpty()) emitState(LoginOpenApp{});
}

QCoro::Task<> LoginBloc::signIn(LoginSignInRequest request) {
    if (request.mail.isEmpty() || request.password.isEmpty()) {
        emitState(LoginSignInDataMissing{});
        co_return;
    }
    if (!isMail(request.mail)) {
        emitState(LoginEmailFormatIsNotValid{});
        co_return;
    }
    emitState(LoginSigninWaitForProcces{});
    const auto op = co_await m_operators.login(request.mail.toLower(), request.password);
    if (!op) {
        emitState(LoginOperatorNotFound{});
        co_return;
    }
    // Saved before LoginOpenApp goes out, so the login is in place when listeners react.
    m_operators.saveLogin(op->au);
    emitState(LoginOpenApp{});
}

// The repeat is only checked for being filled in; Login::askSignUp has compared it with the
// password by then.
QCoro::Task<> LoginBloc::signUp(LoginSinUpRequest request) {
    if (request.name.isEmpty() || request.mail.isEmpty() || request.password.isEmpty() ||
        request.repeat.isEmpty()) {
        emitState(LoginSignUpDataMissing{});
        co_return;
    }
    if (!isMail(request.mail)) {
        emitState(LoginSignUpFormatIsNotValid{});
        co_return;
    }
    if (!isStrongPassword(request.password)) {
        emitState(LoginPassFormatNotValid{});
        co_return;
    }
    emitState(LoginSignupWaitForProcces{});
    const auto result = co_await m_operators.signup(request.name, request.mail.toLower(), request.password);
    // Any result other than 1 counts as failure.
    if (result == 1)
        emitState(LoginSignupEmailSent{request.mail});
    else
        emitState(LoginSignUpFailed{});
}

QCoro::Task<> LoginBloc::sendRecoveryMail(LoginForgetPasswordSendRecoveryMail request) {
    if (!isMail(request.mail)) {
        emitState(ForgetEmailFormatIsNotValid{});
        co_return;
    }
    const bool sent = co_await m_operators.sendForgetPassMail(request.mail);
    // Login::showDialogFor compares these exact strings; change them in both places.
    emitState(LoginOpenForget{sent ? QStringLiteral("NoError.MailSent!") : QStringLiteral("OpNotFound")});
}

QCoro::Task<> LoginBloc::changePassword(LoginPassChange request) {
    if (!m_code) {
        emitState(LoginOpenSignin{});
        co_return;
    }
    const bool changed = co_await m_operators.setPasswordByCode(*m_code, request.password);
    // A reset code is good for one password; one the service refused was not used, so the operator may
    // send the typed password again.
    if (changed) m_code.reset();
    emitState(LoginOpenRpScreen{changed ? QStringLiteral("ok") : QStringLiteral("error")});
}

} // namespace nuvaro
