/*
 * Holds the page views as a flat list in reverse of the order given, and formats each date when a
 * view asks for it.
 */
#include "ui/home/chat_info_screen/visit_list_model.h"

#include "core/jalali_date.h"

#include <algorithm>

namespace nuvaro {

VisitListModel::VisitListModel(const AppLocalizations &texts, QObject *parent)
    : QAbstractListModel(parent)
    , m_texts(texts) {}

// The whole list is replaced inside a model reset, so views drop their old indexes and selection.
void VisitListModel::setVisits(const QList<Visit> &visits) {
    beginResetModel();
    m_newestFirst = visits;
    std::reverse(m_newestFirst.begin(), m_newestFirst.end());
    endResetModel();
}

// Rows have no children, so a valid parent has none to count.
int VisitListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_newestFirst.size());
}

QString VisitListModel::dateText(const AppLocalizations &texts, const QString &time) {
    return timeStringToPersianDateFullString(texts, time) + QStringLiteral("   ") +
           timeStringToPersianDateHMString(time);
}

// An invalid index, a row past the end or an unhandled role gives an empty QVariant.
QVariant VisitListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_newestFirst.size()) return {};
    const Visit &visit = m_newestFirst.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PageRole:
        return visit.page;
    case DateRole:
        return dateText(m_texts, visit.time);
    case Qt::ToolTipRole:
        return visit.page;
    case Qt::AccessibleTextRole:
        return visit.page + QStringLiteral(", ") + dateText(m_texts, visit.time);
    default:
        return {};
    }
}

} // namespace nuvaro
