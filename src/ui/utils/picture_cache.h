#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;

namespace nuvaro {

// The address of a picture the service keeps by name (operators' and widgets' pictures): "none" when there
// is no name. The name is the service's, not a path: it may not climb out of the pictures folder.
QUrl servicePicture(const QUrl &serviceBase, const QString &name);

// Pictures of operators and widgets, fetched once and kept for the process. Only web addresses are
// fetched; a picture that fails is asked for its fallback address instead.
class PictureCache : public QObject {
    Q_OBJECT
public:
    explicit PictureCache(QObject *parent = nullptr);

    // The picture when it is here; otherwise a null pixmap, and ready() follows once it is.
    QPixmap picture(const QUrl &address, const QUrl &fallback = QUrl());
    // A picture already in hand (made here, or read from a file) kept under its address.
    void keep(const QUrl &address, const QPixmap &picture);

Q_SIGNALS:
    void ready(const QUrl &address);

private:
    void fetch(const QUrl &address, const QUrl &fallback);

    QNetworkAccessManager *m_network = nullptr;
    QHash<QUrl, QPixmap> m_pictures;
    QSet<QUrl> m_pending;
    QSet<QUrl> m_failed;
};

} // namespace nuvaro
