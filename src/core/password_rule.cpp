/*
 * Tests a password with one pattern whose two lookaheads find the letter and the digit in either
 * order.
 */
#include "core/password_rule.h"

#include <QRegularExpression>

namespace nuvaro {

bool isStrongPassword(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral(R"(^(?=.*?[A-Za-z])(?=.*?[0-9]).{8,}$)"));
    return pattern.match(text).hasMatch();
}

} // namespace nuvaro
