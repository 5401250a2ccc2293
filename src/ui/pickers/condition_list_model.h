#pragma once

#include "data/condition.h"

#include <QAbstractListModel>

namespace nuvaro {

// Conditions as rows reading "text value". Conditions carry no key and may repeat, so a new list replaces
// the rows.
class ConditionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Condition> &conditions() const { return m_conditions; }
    void setConditions(const QList<Condition> &conditions);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Condition> m_conditions;
};

} // namespace nuvaro
