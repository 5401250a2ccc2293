#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

// The password-reset link that the desktop hands the console ("nuvaro://reset?rp=CODE"). A link comes
// from outside (a mail, a browser), so only the one code is taken from it, and only when it is a plain token.
class ResetLink {
public:
    static constexpr const char *kScheme = "nuvaro";

    // The reset code of a well-formed link; nothing for anything else.
    static std::optional<QString> codeFrom(const QString &link);
    // Letters, digits, '-' and '_', 1 to 128 of them: what a reset code can be.
    static bool isPlainToken(const QString &code);
};

} // namespace nuvaro
