#include "core/service_address.h"

namespace nuvaro {

QString serviceAddress(const QUrl &serviceBase, const QString &path) {
    QString base = serviceBase.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

} // namespace nuvaro
