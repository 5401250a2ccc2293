#pragma once

#include "ui/login/filled_input.h"

namespace nuvaro {

// The mail field: keeps only the leading run of Latin letters, digits and ". - _ @"; a character outside
// that set drops itself and everything after it.
class MailFilledInput : public FilledInput {
    Q_OBJECT
public:
    MailFilledInput(const QString &label, bool dark, QWidget *parent = nullptr);
    static QString keep(const QString &text);

protected:
    QString filtered(const QString &text) const override { return keep(text); }
};

} // namespace nuvaro
