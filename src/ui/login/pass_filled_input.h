#pragma once

#include "ui/login/filled_input.h"

namespace nuvaro {

// The password field: Latin letters and digits only (anything else is removed), shown as dots.
class PassFilledInput : public FilledInput {
    Q_OBJECT
public:
    PassFilledInput(const QString &label, bool dark, QWidget *parent = nullptr);
    static QString keep(const QString &text);

protected:
    QString filtered(const QString &text) const override { return keep(text); }
};

} // namespace nuvaro
