#pragma once

#include "data/help_cat.h"
#include "ui/utils/keyed_list_model.h"

#include <optional>

namespace nuvaro {

// An article as listed on the widget's home page. The same code may stand in more than one category;
// `occurrence` tells those rows apart.
struct HomeArticle {
    QString code;
    QString title;
    int occurrence = 0;

    friend bool operator==(const HomeArticle &, const HomeArticle &) = default;
};

// Help-center articles in a given order: the widget's home page articles, or every article to choose from.
class HomeArticleListModel : public KeyedListModel<HomeArticle> {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1 };

    explicit HomeArticleListModel(QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // For each code in order, every question of any category that carries it.
    static QList<HomeArticle> shown(const QStringList &codes, const QList<HelpCat> &categories);
    // Every question of every category, in the help center's order.
    static QList<HomeArticle> all(const QList<HelpCat> &categories);
    // The home page's codes with `code` added at the end; none when it is already there or the page is full.
    static std::optional<QStringList> withArticle(QStringList codes, const QString &code);
    // The home page's codes without any occurrence of `code`.
    static QStringList withoutArticle(QStringList codes, const QString &code);

    static constexpr int kMostOnHomePage = 5;

protected:
    QString key(const HomeArticle &article) const override;
};

} // namespace nuvaro
