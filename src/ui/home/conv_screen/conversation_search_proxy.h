#pragma once

#include <QSortFilterProxyModel>

namespace nuvaro {

// Narrows a conversation list to the rows whose visitor name, mail, phone, ip or last message holds the
// typed text. Latin letters match whatever their case; Arabic and Persian forms of the same letter and
// digit match each other, so an operator finds "علي" by typing "علی".
class ConversationSearchProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setNeedle(const QString &text);
    const QString &needle() const { return m_needle; }
    static QString normalised(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_needle;
};

} // namespace nuvaro
