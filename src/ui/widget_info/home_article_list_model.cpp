/*
 * Turns help-center categories into rows for a list view. The static functions build rows or edit
 * the list of codes without touching a model, and a caller hands the finished rows to `setRows`.
 * Each row carries a running number per code, which keeps its key distinct when a code repeats.
 */
#include "ui/widget_info/home_article_list_model.h"

#include <QHash>

namespace nuvaro {
namespace {

void append(QList<HomeArticle> &list, QHash<QString, int> &seen, const HelpQustion &question) {
    // Reads the count, then raises it: the first row of a code gets 0, the second 1.
    list.append({question.code, question.title, seen[question.code]++});
}

} // namespace

HomeArticleListModel::HomeArticleListModel(QObject *parent)
    : KeyedListModel(parent) {}

QString HomeArticleListModel::key(const HomeArticle &article) const {
    return article.code + u'\n' + QString::number(article.occurrence);
}

QVariant HomeArticleListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HomeArticle &article = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return article.title;
    case CodeRole:
        return article.code;
    default:
        return {};
    }
}

// The outer loop runs over `codes`, so their order wins over that of the categories. A code that
// no question carries gives no row.
QList<HomeArticle> HomeArticleListModel::shown(const QStringList &codes, const QList<HelpCat> &categories) {
    QList<HomeArticle> list;
    QHash<QString, int> seen;
    for (const QString &code : codes) {
        for (const HelpCat &category : categories) {
            for (const HelpQustion &question : category.questions) {
                if (question.code == code) append(list, seen, question);
            }
        }
    }
    return list;
}

QList<HomeArticle> HomeArticleListModel::all(const QList<HelpCat> &categories) {
    QList<HomeArticle> list;
    QHash<QString, int> seen;
    for (const HelpCat &category : categories) {
        for (const HelpQustion &question : category.questions)
            append(list, seen, question);
    }
    return list;
}

std::optional<QStringList> HomeArticleListModel::withArticle(QStringList codes, const QString &code) {
    // No value means there is nothing to store, so callers can skip the update.
    if (codes.contains(code) || codes.size() >= kMostOnHomePage) return std::nullopt;
    codes.append(code);
    return codes;
}

QStringList HomeArticleListModel::withoutArticle(QStringList codes, const QString &code) {
    codes.removeAll(code);
    return codes;
}

} // namespace nuvaro
