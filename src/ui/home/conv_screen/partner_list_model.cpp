/*
 * Serves a list of Di records as rows, with the online and selected marks held beside the records.
 * New partners reset the whole model, while a changed mark only announces changed data, so the
 * rows themselves stay. Setters return early on equal input and cause no repaint.
 */
#include "ui/home/conv_screen/partner_list_model.h"

#include "ui/utils/picture_cache.h"

namespace nuvaro {

PartnerListModel::PartnerListModel(QUrl serviceBase, QObject *parent)
    : QAbstractListModel(parent)
    , m_serviceBase(std::move(serviceBase)) {}

QUrl PartnerListModel::pictureAddress(const QUrl &serviceBase, const QString &picture) {
    return servicePicture(serviceBase, picture);
}

int PartnerListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_partners.size());
}

QVariant PartnerListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_partners.size()) return {};
    const Di &partner = m_partners.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        // The text shown falls back from the name to the mail, and to opAu when the record carries
        // no operator.
        const QString name = partner.op ? partner.op->name.value_or(QString()) : QString();
        if (!name.isEmpty()) return name;
        return partner.op ? partner.op->mail : partner.opAu;
    }
    case OpAuRole:
        return partner.opAu;
    case PictureRole:
        return pictureAddress(m_serviceBase, partner.op ? partner.op->picture : QStringLiteral("none"));
    case OnlineRole:
        return m_online.contains(partner.opAu);
    case SelectedRole:
        // This is a substring test, so a selected id joined from two operators marks either of
        // them. The emptiness check keeps an empty opAu from matching when nothing is selected.
        return !m_selectedAu.isEmpty() && m_selectedAu.contains(partner.opAu);
    default:
        return {};
    }
}

void PartnerListModel::setPartners(const QList<Di> &partners) {
    if (partners == m_partners) return;
    beginResetModel();
    m_partners = partners;
    endResetModel();
}

void PartnerListModel::allRowsChanged() {
    // With no rows the last index would be row -1, which is invalid.
    if (!m_partners.isEmpty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

void PartnerListModel::setOnline(const QSet<QString> &aus) {
    if (aus == m_online) return;
    m_online = aus;
    allRowsChanged();
}

void PartnerListModel::setSelectedAu(const QString &au) {
    if (au == m_selectedAu) return;
    m_selectedAu = au;
    allRowsChanged();
}

} // namespace nuvaro
