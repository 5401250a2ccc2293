#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

namespace nuvaro {

// A list model over records that carry a key: a new list is applied as the removals, moves, insertions
// and changes that turn the shown rows into it, so views keep their selection and scroll place.
template <class T>
class KeyedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<T> &rows() const { return m_rows; }
    const T &row(int index) const { return m_rows.at(index); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    void setRows(const QList<T> &wanted) {
        QHash<QString, int> wantedAt;
        for (int i = 0; i < wanted.size(); ++i)
            wantedAt.insert(key(wanted.at(i)), i);
        for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
            if (wantedAt.contains(key(m_rows.at(i)))) continue;
            beginRemoveRows(QModelIndex(), i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
        for (int i = 0; i < wanted.size(); ++i) {
            const QString wantedKey = key(wanted.at(i));
            const int at = indexOf(wantedKey, i);
            if (at < 0) {
                beginInsertRows(QModelIndex(), i, i);
                m_rows.insert(i, wanted.at(i));
                endInsertRows();
                continue;
            }
            if (at != i) {
                beginMoveRows(QModelIndex(), at, at, QModelIndex(), i);
                m_rows.move(at, i);
                endMoveRows();
            }
            if (!(m_rows.at(i) == wanted.at(i))) {
                m_rows[i] = wanted.at(i);
                Q_EMIT dataChanged(index(i), index(i));
            }
        }
    }

protected:
    virtual QString key(const T &record) const = 0;

private:
    int indexOf(const QString &wantedKey, int from) const {
        for (int i = from; i < m_rows.size(); ++i) {
            if (key(m_rows.at(i)) == wantedKey) return i;
        }
        return -1;
    }

    QList<T> m_rows;
};

} // namespace nuvaro
