#pragma once

#include <QString>
#include <QUrl>

namespace nuvaro {

// `path` (starting with "/") under the service's base address, whether or not that ends with a slash; Qt
// keeps the root's own "/" when asked to strip it, which would double it here.
QString serviceAddress(const QUrl &serviceBase, const QString &path);

} // namespace nuvaro
