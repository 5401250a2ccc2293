/*
 * Turns a flat list of menu items into a tree for Qt's item views. setItems compares the shapes of
 * the old and new lists: equal shapes only announce changed rows, while a different one rebuilds
 * the nodes inside a model reset. Nodes hold codes, not texts, and data looks the item up by code
 * on each call. A valid index carries a raw Node pointer, so one kept from before a rebuild must
 * not be used afterwards.
 */
#include "ui/menu_maker/menu_tree_model.h"

#include <functional>

namespace nuvaro {
namespace {

// Far deeper than any menu a visitor would walk; it only bounds a list that lists itself in a wide loop.
constexpr int kDeepest = 32;

} // namespace

// One place in the tree. An item listed by two parents gets a node under each, so a code alone
// does not identify a node.
struct MenuTreeModel::Node {
    QString code;
    Node *parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Node>> children;

    bool hasAncestor(const QString &wanted) const {
        for (const Node *up = parent; up; up = up->parent) {
            if (up->code == wanted) return true;
        }
        return false;
    }
};

MenuTreeModel::MenuTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<Node>()) {
    m_root->code = MenuChat::kRootCode;
}

// Defined here, where Node is complete, because the unique_ptr needs the full type to delete it.
MenuTreeModel::~MenuTreeModel() = default;

void MenuTreeModel::setItems(const QList<MenuChat> &items) {
    if (items == m_items) return;
    // Taken before m_items is replaced, since shape reads m_items.
    const QStringList before = shape();
    m_items = items;
    if (shape() == before) {
        // Same tree: only titles and messages changed, so views keep their current row and scroll place.
        std::function<void(const Node *)> touch = [&](const Node *node) {
            for (const auto &child : node->children) {
                const QModelIndex at = createIndex(child->row, 0, child.get());
                Q_EMIT dataChanged(at, at);
                touch(child.get());
            }
        };
        touch(m_root.get());
        return;
    }
    beginResetModel();
    build();
    endResetModel();
}

// Each item with the codes it lists, in order: equal shapes make equal trees.
QStringList MenuTreeModel::shape() const {
    QStringList lines;
    for (const MenuChat &item : m_items)
        lines.append(item.code + (item.itsGroup ? u'*' : u' ') + item.childCodes().join(u'-'));
    return lines;
}

void MenuTreeModel::build() {
    m_root = std::make_unique<Node>();
    m_root->code = MenuChat::kRootCode;
    for (const MenuChat &held : m_items) {
        if (!held.itsGroup) continue;
        auto node = std::make_unique<Node>();
        node->code = held.code;
        node->parent = m_root.get();
        node->row = int(m_root->children.size());
        m_root->children.push_back(std::move(node));
    }
    for (const auto &group : m_root->children)
        expand(group.get(), 1);
}

// With group a listing b and b listing a, the rows run a, b, a: the second a finds its own code
// above it and gets no children. Groups start at depth 1, and a node at depth 32 stays a leaf.
void MenuTreeModel::expand(Node *node, int depth) {
    const MenuChat *held = item(node->code);
    if (!held || depth >= kDeepest || node->hasAncestor(node->code)) return;
    for (const QString &code : held->childCodes()) {
        if (!item(code)) continue; // listed but not stored: nothing to show
        auto child = std::make_unique<Node>();
        child->code = code;
        child->parent = node;
        // Counts the children kept so far, so skipped codes leave no gap in the rows.
        child->row = int(node->children.size());
        node->children.push_back(std::move(child));
    }
    for (const auto &child : node->children)
        expand(child.get(), depth + 1);
}

const MenuChat *MenuTreeModel::item(const QString &code) const {
    for (const MenuChat &held : m_items) {
        if (held.code == code) return &held;
    }
    return nullptr;
}

MenuTreeModel::Node *MenuTreeModel::nodeOf(const QModelIndex &index) const {
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex MenuTreeModel::indexOfPath(const QList<MenuChat> &path) const {
    QModelIndex at;
    // Entry 0 is the top, so matching starts at 1. A code that is not found ends the walk at the
    // deepest row reached, which is the invalid index if the first step already misses.
    for (qsizetype step = 1; step < path.size(); ++step) {
        const Node *node = nodeOf(at);
        const auto found = std::find_if(node->children.cbegin(), node->children.cend(),
                                        [&](const auto &child) { return child->code == path.at(step).code; });
        if (found == node->children.cend()) return at;
        at = createIndex((*found)->row, 0, found->get());
    }
    return at;
}

QModelIndex MenuTreeModel::index(int row, int column, const QModelIndex &parent) const {
    const Node *node = nodeOf(parent);
    if (column != 0 || row < 0 || row >= int(node->children.size())) return {};
    return createIndex(row, 0, node->children.at(static_cast<std::size_t>(row)).get());
}

QModelIndex MenuTreeModel::parent(const QModelIndex &child) const {
    const Node *node = nodeOf(child);
    // Top rows report an invalid parent, as Qt expects; the root node never gets an index of its
    // own.
    if (!child.isValid() || !node->parent || node->parent == m_root.get()) return {};
    return createIndex(node->parent->row, 0, node->parent);
}

int MenuTreeModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid() && parent.column() != 0) return 0;
    return int(nodeOf(parent)->children.size());
}

int MenuTreeModel::columnCount(const QModelIndex &) const {
    return 1;
}

QVariant MenuTreeModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    const MenuChat *held = item(nodeOf(index)->code);
    if (!held) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return held->title;
    case MessageRole:
        return held->message;
    case CodeRole:
        return held->code;
    default:
        return {};
    }
}

} // namespace nuvaro
