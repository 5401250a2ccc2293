#pragma once

#include <QString>
#include <QUrl>

namespace nuvaro {

// `path` (starting with "/") under the service's base address, whether or not that ends with a slash; Qt
// keeps the root's own "/" when asked to strip it, which would double it here.
QString serviceAddress(const QUrl &serviceBase, const QString &path);

// The service's page where an invoice is paid. The code is percent-encoded: it is the service's, not a
// part of the address.
QUrl purchasePageAddress(const QUrl &serviceBase, const QString &invoiceCode);

// A notification sound the service keeps by number (0 to 25).
QUrl soundAddress(const QUrl &serviceBase, int number);

} // namespace nuvaro
