#pragma once

#include <QList>
#include <QString>

namespace nuvaro {

// Codes name browsers, invoices and uploads, so they come from the system's cryptographic generator.
QString generateCode(int length);
QString generateNumericCode(int length);
QString convertToString(const QList<int> &codes);

} // namespace nuvaro
