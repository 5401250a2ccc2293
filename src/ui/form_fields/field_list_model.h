#pragma once

#include "data/m_field.h"

#include <QAbstractListModel>
#include <QList>

namespace nuvaro {

class AppLocalizations;

// The fields of a visitor form in their order: each row reads as its label ("Email * (Mail)") and names
// the glyph of what its answer is saved as. Fields carry no key and may repeat, so a new list replaces
// the rows.
class FieldListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FieldListModel(const AppLocalizations &texts, QObject *parent = nullptr);

    const QList<MField> &fields() const { return m_fields; }
    void setFields(const QList<MField> &fields);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const AppLocalizations &m_texts;
    QList<MField> m_fields;
};

} // namespace nuvaro
