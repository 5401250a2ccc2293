#pragma once

#include "data/asign.h"
#include "data/di.h"
#include "ui/utils/keyed_list_model.h"

#include <QUrl>

namespace nuvaro {

class AppLocalizations;

// A widget's assignment rules in their order, each with its condition in words and the pictures of its
// first operators.
class AsignListModel : public KeyedListModel<Asign> {
    Q_OBJECT
public:
    enum Role { TagRole = Qt::UserRole + 1, FacesRole, AllOperatorsRole };

    AsignListModel(const AppLocalizations &texts, QUrl serviceBase, QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setMemberships(const QList<Di> &memberships);
    // The condition of a rule in the interface language; empty for an unknown one.
    static QString conditionText(const AppLocalizations &texts, const QString &code);

protected:
    QString key(const Asign &rule) const override { return rule.tag; }

private:
    const AppLocalizations &m_texts;
    QUrl m_serviceBase;
    QList<Di> m_memberships;
};

} // namespace nuvaro
