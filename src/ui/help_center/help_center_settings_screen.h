#pragma once

#include "data/m_widget.h"
#include "ui/help_center/bloc/help_center_settings_state.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class ArticleMakerScreen;
class CategoryListModel;
class HelpCenterSettingsBloc;
class NoticeBox;
class ReorderListView;
class RetryPanel;
class UiContext;

// A widget's help center: its categories, their articles and each article's elements. In edit mode every
// change is stored at once. In attach mode the operator picks one article, which the screen hands back
// as it closes.
class HelpCenterSettingsScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
        bool attach = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    HelpCenterSettingsScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~HelpCenterSettingsScreen() override;

    HelpCenterSettingsBloc &bloc() const { return *m_bloc; }
    void showState(const HelpCenterSettingsState &state);
    bool showsLoading() const;
    bool showsRetry() const;
    RetryPanel *retryPanel() const { return m_failed; }

    CategoryListModel *model() const { return m_model; }
    ReorderListView *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    NoticeBox *attachBanner() const { return m_banner; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    QMenu *rowMenu() const { return m_rowMenu; }

    void openRowMenu(int row);
    void addCategory();
    void editCategory(int row);
    void removeCategory(int row);
    void moveCategory(int from, int dropAt);
    // The articles of a category; what is chosen there goes on to the article maker, or back to the opener
    // in attach mode.
    void openQuestions(const QString &categoryCode);
    ArticleMakerScreen *openMaker(const QString &categoryCode, const HelpQustion &article);

Q_SIGNALS:
    void articleChosen(const HelpQustion &article);
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildListPage();
    QList<HelpCat> categories() const;
    std::optional<HelpCat> category(const QString &code) const;
    void change(QList<HelpCat> categories, std::optional<QString> reopen = std::nullopt);
    void reopenLater(const QString &categoryCode, int delayMs);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<HelpCenterSettingsBloc> m_bloc;
    std::optional<HelpCenterSettingsLoaded> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    RetryPanel *m_failed;
    QWidget *m_listPage;
    NoticeBox *m_banner;
    CategoryListModel *m_model;
    ReorderListView *m_list;
    QLabel *m_empty;
    QPushButton *m_add;
    QLabel *m_storeFailed;
    QMenu *m_rowMenu;
};

} // namespace nuvaro
