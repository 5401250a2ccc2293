#include "ui/utils/picture_cache.h"

#include "core/service_address.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace nuvaro {

QUrl servicePicture(const QUrl &serviceBase, const QString &name) {
    // Without separators or query marks the name stays one path segment: "a/b?c" becomes
    // "abc.png".
    const QString file = QString(name).remove(u'/').remove(u'\\').remove(u'?').remove(u'#');
    return QUrl(serviceAddress(serviceBase, QStringLiteral("/pictures/op/")) +
                (file.isEmpty() ? QStringLiteral("none") : file) + QStringLiteral(".png"));
}

PictureCache::PictureCache(QObject *parent)
    : QObject(parent) {}

QPixmap PictureCache::picture(const QUrl &address, const QUrl &fallback) {
    if (const QPixmap *found = m_pictures.object(address)) return *found;
    if (m_failed.contains(address)) return fallback.isValid() ? picture(fallback) : QPixmap();
    if (!m_pending.contains(address)) fetch(address, fallback);
    return {};
}

void PictureCache::keep(const QUrl &address, const QPixmap &picture) {
    m_failed.remove(address);
    hold(address, picture);
    Q_EMIT ready(address);
}

void PictureCache::hold(const QUrl &address, const QPixmap &picture) {
    const qint64 kib = qint64(picture.width()) * picture.height() * std::max(1, picture.depth()) / 8 / 1024;
    // One larger than the whole allowance is held all the same, alone: refusing it would fetch it again at
    // every drawing.
    const qsizetype cost = static_cast<qsizetype>(std::clamp<qint64>(kib, 1, m_pictures.maxCost()));
    m_pictures.insert(address, new QPixmap(picture), cost);
}

void PictureCache::fetch(const QUrl &address, const QUrl &fallback) {
    const QString scheme = address.scheme();
    if (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")) {
        m_failed.insert(address);
        return;
    }
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setTransferTimeout(15000);
    }
    m_pending.insert(address);
    QNetworkReply *reply = m_network->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [this, reply, address, fallback] {
        reply->deleteLater();
        m_pending.remove(address);
        QPixmap pixmap;
        if (reply->error() != QNetworkReply::NoError || !pixmap.loadFromData(reply->readAll())) {
            m_failed.insert(address);
            if (fallback.isValid()) picture(fallback);
            Q_EMIT ready(address);
            return;
        }
        hold(address, pixmap);
        Q_EMIT ready(address);
    });
}

} // namespace nuvaro
