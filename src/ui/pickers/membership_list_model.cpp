/*
 * Answers each role from a membership and its optional operator, and keeps the ticks apart from
 * the rows, as a flag and a set of opAu values, so they can be set before any row exists.
 */
#include "ui/pickers/membership_list_model.h"

#include "ui/utils/picture_cache.h"

namespace nuvaro {

MembershipListModel::MembershipListModel(QUrl serviceBase, QObject *parent)
    : KeyedListModel(parent)
    , m_serviceBase(std::move(serviceBase)) {}

// Without an operator the row shows opAu; with one, an absent or empty name gives way to the mail.
QString MembershipListModel::shownName(const Di &membership) {
    if (!membership.op) return membership.opAu;
    const QString name = membership.op->name.value_or(QString());
    return name.isEmpty() ? membership.op->mail : name;
}

QVariant MembershipListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Di &membership = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shownName(membership);
    case PostRole:
        return membership.op ? membership.op->post.value_or(QString()) : QString();
    case PictureRole:
        return servicePicture(m_serviceBase, membership.op ? membership.op->picture : QStringLiteral("none"));
    case GradeRole:
        return membership.grade;
    case OpAuRole:
        return membership.opAu;
    case CheckedRole:
        // The flag wins over the set, which has no effect while the flag is on.
        return m_allChecked || m_checked.contains(membership.opAu);
    default:
        return {};
    }
}

void MembershipListModel::setChecked(bool all, const QSet<QString> &chosen) {
    if (all == m_allChecked && chosen == m_checked) return;
    m_allChecked = all;
    m_checked = chosen;
    // Without rows the last index would be index(-1), which is invalid, so nothing is announced.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {CheckedRole});
}

} // namespace nuvaro
