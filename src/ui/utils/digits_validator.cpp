#include "ui/utils/digits_validator.h"

#include "core/integer_text.h"

namespace nuvaro {

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), parent) {}

// The line edit keeps the rewritten text when the answer is not Invalid; folding keeps the length, so the
// cursor stays where it was.
QValidator::State DigitsValidator::validate(QString &input, int &pos) const {
    input = latinDigits(input);
    return QRegularExpressionValidator::validate(input, pos);
}

} // namespace nuvaro
