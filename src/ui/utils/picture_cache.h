#pragma once

#include <QCache>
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

// Pictures of operators, widgets and conversations, fetched once and kept while they are drawn. Only web
// addresses are fetched; a picture that fails is asked for its fallback address instead. Once the pictures
// held take more than `mostBytes`, the one drawn longest ago goes (and is fetched again should it be drawn
// again): a conversation full of pictures would otherwise keep every one it ever showed.
class PictureCache : public QObject {
    Q_OBJECT
public:
    explicit PictureCache(QObject *parent = nullptr);

    // The picture when it is here; otherwise a null pixmap, and ready() follows once it is.
    QPixmap picture(const QUrl &address, const QUrl &fallback = QUrl());
    // A picture already in hand (made here, or read from a file) kept under its address.
    void keep(const QUrl &address, const QPixmap &picture);

    static constexpr qint64 kMostBytes = 96LL * 1024 * 1024;
    void setMostBytes(qint64 bytes) { m_pictures.setMaxCost(static_cast<qsizetype>(bytes / 1024)); }
    qint64 heldBytes() const { return qint64(m_pictures.totalCost()) * 1024; }

Q_SIGNALS:
    void ready(const QUrl &address);

private:
    void fetch(const QUrl &address, const QUrl &fallback);
    void hold(const QUrl &address, const QPixmap &picture);

    QNetworkAccessManager *m_network = nullptr;
    QCache<QUrl, QPixmap> m_pictures{static_cast<qsizetype>(kMostBytes / 1024)}; // costs in KiB
    QSet<QUrl> m_pending;
    QSet<QUrl> m_failed;
};

} // namespace nuvaro
