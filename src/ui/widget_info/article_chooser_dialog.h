#pragma once

#include "data/help_cat.h"
#include "ui/utils/overlay_dialog.h"

#include <optional>

class QListView;

namespace nuvaro {

class AppLocalizations;
class HomeArticleListModel;

// Lists the widget's help-center articles to put one on the widget's home page: Enter or a click chooses,
// Escape or Cancel leaves without one.
class ArticleChooserDialog : public OverlayDialog {
    Q_OBJECT
public:
    ArticleChooserDialog(const QList<HelpCat> &categories, const AppLocalizations &texts, bool dark,
                         QWidget *parent);

    QListView *list() const { return m_list; }
    std::optional<QString> chosen() const { return m_chosen; }

    // Shows the dialog and returns the chosen article's code.
    static std::optional<QString> choose(QWidget *parent, const QList<HelpCat> &categories,
                                         const AppLocalizations &texts, bool dark);

private:
    HomeArticleListModel *m_model;
    QListView *m_list;
    std::optional<QString> m_chosen;
};

} // namespace nuvaro
