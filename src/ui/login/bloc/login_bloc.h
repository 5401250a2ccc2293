#pragma once

#include "core/bloc.h"
#include "ui/login/bloc/login_event.h"
#include "ui/login/bloc/login_state.h"

#include <optional>

namespace nuvaro {

class OperatorRepository;

// Decides which sign-in page shows, checks what was typed, signs in, signs up and recovers passwords.
class LoginBloc : public Bloc<LoginEvent, LoginState> {
public:
    explicit LoginBloc(OperatorRepository &operators, ConnectionNotice *notice = nullptr)
        : Bloc(notice)
        , m_operators(operators) {}

    // The mail pattern needs only a matching beginning; the password pattern the whole text.
    static bool isMail(const QString &text);
    static bool isStrongPassword(const QString &text);

    const std::optional<QString> &pendingCode() const { return m_code; }

protected:
    QCoro::Task<> handle(LoginEvent event) override;

private:
    QCoro::Task<> signIn(LoginSignInRequest request);
    QCoro::Task<> signUp(LoginSinUpRequest request);
    QCoro::Task<> sendRecoveryMail(LoginForgetPasswordSendRecoveryMail request);
    QCoro::Task<> changePassword(LoginPassChange request);
    void loaded(const LoginLoaded &event);

    OperatorRepository &m_operators;
    std::optional<QString> m_code;
};

} // namespace nuvaro
