#pragma once

#include <QRegularExpressionValidator>

namespace nuvaro {

// Takes up to `maxDigits` digits. Persian and Arabic-Indic digits are turned into Latin ones as they are
// typed or pasted, so the field shows, and its owner reads, the same figures whatever the keyboard layout.
class DigitsValidator : public QRegularExpressionValidator {
public:
    DigitsValidator(int maxDigits, QObject *parent);

    State validate(QString &input, int &pos) const override;
};

} // namespace nuvaro
