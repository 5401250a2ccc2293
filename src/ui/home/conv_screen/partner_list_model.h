#pragma once

#include "data/di.h"

#include <QAbstractListModel>
#include <QSet>
#include <QUrl>

namespace nuvaro {

// The fellow operators of the operator's widgets.
class PartnerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { OpAuRole = Qt::UserRole + 1, PictureRole, OnlineRole, SelectedRole };

    PartnerListModel(QUrl serviceBase, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setPartners(const QList<Di> &partners);
    void setOnline(const QSet<QString> &aus);
    void setSelectedAu(const QString &au);
    const Di &partnerAt(int row) const { return m_partners.at(row); }
    // Where an operator's picture lives; "none" is the service's own blank face.
    static QUrl pictureAddress(const QUrl &serviceBase, const QString &picture);

private:
    void allRowsChanged();

    QUrl m_serviceBase;
    QList<Di> m_partners;
    QSet<QString> m_online;
    QString m_selectedAu;
};

} // namespace nuvaro
