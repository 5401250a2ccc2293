#pragma once

#include "data/menu_chat.h"

#include <QAbstractItemModel>

#include <memory>
#include <vector>

namespace nuvaro {

// A widget's chat menu as the tree the visitor walks: the groups at the top, and under an item the items
// its menu command lists, in that order. An item that lists one of its own ancestors shows it without
// opening it again, so a looping menu stays a finite tree.
class MenuTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, MessageRole };

    explicit MenuTreeModel(QObject *parent = nullptr);
    ~MenuTreeModel() override;

    // A list with the same tree changes the rows' texts in place; another tree rebuilds the rows.
    void setItems(const QList<MenuChat> &items);
    // The row of the open item reached along `path` (its first entry is the top); invalid for the top.
    QModelIndex indexOfPath(const QList<MenuChat> &path) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Node;
    Node *nodeOf(const QModelIndex &index) const;
    void build();
    void expand(Node *node, int depth);
    const MenuChat *item(const QString &code) const;
    QStringList shape() const;

    QList<MenuChat> m_items;
    std::unique_ptr<Node> m_root;
};

} // namespace nuvaro
