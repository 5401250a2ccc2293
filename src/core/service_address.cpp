#include "core/service_address.h"

namespace nuvaro {

QString serviceAddress(const QUrl &serviceBase, const QString &path) {
    QString base = serviceBase.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + path;
}

QUrl purchasePageAddress(const QUrl &serviceBase, const QString &invoiceCode) {
    const QString code = QString::fromLatin1(QUrl::toPercentEncoding(invoiceCode));
    return QUrl(serviceAddress(serviceBase, QStringLiteral("/php/purchase/purchase.php?id=") + code),
                QUrl::StrictMode);
}

QUrl soundAddress(const QUrl &serviceBase, int number) {
    // The service has always been asked with the doubled slash; its sound folder answers there.
    return QUrl(serviceAddress(serviceBase, QStringLiteral("//php/fx/") + QString::number(number) +
                                                QStringLiteral(".mp3")));
}

} // namespace nuvaro
