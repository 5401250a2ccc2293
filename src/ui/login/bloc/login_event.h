/*
 * Plain values gathered in the LoginEvent variant, which LoginBloc::handle visits. Each
 * alternative needs its own branch there, or the visit does not compile.
 */
#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace nuvaro {

// What the sign-in screen tells its state holder. Texts are exactly as typed.
struct LoginLoaded {
    // Set when the screen was opened with a password reset code; being set is what counts, not the
    // text in it.
    std::optional<QString> code;
};
struct LoginSigninClicked {};
struct LoginSignupClicked {};
struct LoginForgetPasswordClicked {};
struct LoginSignInRequest {
    QString mail;
    QString password;
};
// All four texts must be filled in, or signUp stops before checking any of them further.
struct LoginSinUpRequest {
    QString name;
    QString mail;
    QString password;
    QString repeat;
};
struct LoginForgetPasswordSendRecoveryMail {
    QString mail;
};
struct LoginPassChange {
    QString password;
};

using LoginEvent =
    std::variant<LoginLoaded, LoginSigninClicked, LoginSignupClicked, LoginForgetPasswordClicked,
                 LoginSignInRequest, LoginSinUpRequest, LoginForgetPasswordSendRecoveryMail, LoginPassChange>;

} // namespace nuvaro
