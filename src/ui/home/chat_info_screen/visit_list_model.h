#pragma once

#include "data/visit.h"

#include <QAbstractListModel>

namespace nuvaro {

class AppLocalizations;

// A visitor's page views, newest first; each row reads as its address and its Jalali date and time.
class VisitListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PageRole = Qt::UserRole + 1, DateRole };

    explicit VisitListModel(const AppLocalizations &texts, QObject *parent = nullptr);
    void setVisits(const QList<Visit> &visits); // in the service's order: oldest first
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString dateText(const AppLocalizations &texts, const QString &time);

private:
    const AppLocalizations &m_texts;
    QList<Visit> m_newestFirst;
};

} // namespace nuvaro
