#pragma once

#include "data/di.h"
#include "ui/utils/keyed_list_model.h"

#include <QSet>
#include <QUrl>

namespace nuvaro {

// A widget's memberships as rows: the operator's picture, name (or mail when the name is empty), post and
// grade; where operators are being chosen, whether each is ticked.
class MembershipListModel : public KeyedListModel<Di> {
    Q_OBJECT
public:
    enum Role { PostRole = Qt::UserRole + 1, PictureRole, GradeRole, OpAuRole, CheckedRole };

    explicit MembershipListModel(QUrl serviceBase, QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Ticks every row when `all`, else the rows whose operator is in `chosen`.
    void setChecked(bool all, const QSet<QString> &chosen);

    static QString shownName(const Di &membership);

protected:
    QString key(const Di &membership) const override { return membership.opAu; }

private:
    QUrl m_serviceBase;
    bool m_allChecked = false;
    QSet<QString> m_checked;
};

} // namespace nuvaro
