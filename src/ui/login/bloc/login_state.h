/*
 * The states LoginBloc emits, as plain values in one variant. LoginInitial comes first, so a
 * default-constructed LoginState holds it. Most carry no data; the type alone tells what happened.
 */
#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

// What the sign-in screen shows.
struct LoginInitial {};
struct LoginOpenSignin {};
// Comes between the local checks and the repository's answer, and is followed by LoginOpenApp or
// LoginOperatorNotFound.
struct LoginSigninWaitForProcces {};
struct LoginEmailFormatIsNotValid {};
struct LoginSignInDataMissing {};
struct LoginOperatorNotFound {};
struct LoginOpenApp {};
struct LoginOpenSignup {};
struct LoginSignupWaitForProcces {};
struct LoginSignUpDataMissing {};
struct LoginSignUpFormatIsNotValid {};
struct LoginPassFormatNotValid {};
struct LoginSignUpFailed {};
// Holds the mail as typed, for display.
struct LoginSignupEmailSent {
    QString mail;
};
// Serves both to open the page and to report on a recovery mail; the message tells the two apart.
struct LoginOpenForget {
    QString message; // "", "NoError.MailSent!" or "OpNotFound"
};
struct ForgetEmailFormatIsNotValid {};
// Likewise emitted first when a reset code arrives, then again with the outcome of the change.
struct LoginOpenRpScreen {
    QString result; // "", "ok" or "error"
};

using LoginState =
    std::variant<LoginInitial, LoginOpenSignin, LoginSigninWaitForProcces, LoginEmailFormatIsNotValid,
                 LoginSignInDataMissing, LoginOperatorNotFound, LoginOpenApp, LoginOpenSignup,
                 LoginSignupWaitForProcces, LoginSignUpDataMissing, LoginSignUpFormatIsNotValid,
                 LoginPassFormatNotValid, LoginSignUpFailed, LoginSignupEmailSent, LoginOpenForget,
                 ForgetEmailFormatIsNotValid, LoginOpenRpScreen>;

} // namespace nuvaro
