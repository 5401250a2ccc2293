#pragma once

#include "data/help_cat.h"
#include "ui/utils/panel_dialog.h"

#include <optional>

class QListView;
class QPushButton;

namespace nuvaro {

class ArticleListModel;
class UiContext;

// The articles of one help-center category. Pressing an article answers with it; "+ Add article" answers
// with a new, empty one. Choosing an article to attach offers no new one: it would not exist yet.
class HelpQuestionsDialogScreen : public PanelDialog {
    Q_OBJECT
public:
    HelpQuestionsDialogScreen(UiContext &context, const HelpCat &category, bool attach, bool dark,
                              QWidget *parent);

    ArticleListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    const std::optional<HelpQustion> &chosen() const { return m_chosen; }

    void choose(int row);
    void addNew();

    static std::optional<HelpQustion> pick(UiContext &context, QWidget *parent, const HelpCat &category,
                                           bool attach, bool dark);

private:
    ArticleListModel *m_model;
    QListView *m_list;
    QPushButton *m_add;
    std::optional<HelpQustion> m_chosen;
};

} // namespace nuvaro
