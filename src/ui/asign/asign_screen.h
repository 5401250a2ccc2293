#pragma once

#include "data/m_widget.h"
#include "ui/asign/bloc/asign_screen_state.h"
#include "ui/utils/saving_lock.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class ActivityIndicator;
class AsignListModel;
class AsignScreenBloc;
class RetryPanel;
class UiContext;

// The rules that send the visitors of certain pages to certain operators: listed, made, edited, deleted.
class AsignScreen : public QWidget {
    Q_OBJECT
public:
    // The rule maker, replaceable in tests; answers with the rule, or none.
    using RuleMaker = std::function<std::optional<Asign>(QWidget *parent, std::optional<Asign> rule,
                                                         const QList<Di> &memberships)>;

    struct Setup {
        MWidget widget;
        bool dark = false;
        RuleMaker makeRule;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    AsignScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~AsignScreen() override;

    AsignScreenBloc &bloc() const { return *m_bloc; }
    void showState(const AsignScreenState &state);
    QListView *list() const { return m_list; }
    AsignListModel *model() const { return m_model; }
    QPushButton *addButton() const;
    QLabel *problemLine() const { return m_problem; }
    QMenu *rowMenu() const { return m_rowMenu; }
    ActivityIndicator *savingMark() const { return m_savingMark; }
    QString shownPage() const; // "loading", "empty", "list" or "failed"
    bool showsLoading() const { return shownPage() == QLatin1String("loading"); }

    void addRule();
    void editRule(int row);
    void deleteRule(int row);
    void openRowMenu(int row);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildEmptyPage(QWidget *parent);
    QWidget *buildListPage(QWidget *parent);
    QPushButton *addButtonFor(QWidget *parent);
    void onState();
    // False while a change is stored: nothing is offered then that the store under way would leave out.
    bool editable() const;
    std::optional<Asign> runMaker(std::optional<Asign> rule);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<AsignScreenBloc> m_bloc;
    std::optional<AsignScreenLoaded> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_emptyPage;
    QWidget *m_listPage;
    RetryPanel *m_failed;
    AsignListModel *m_model;
    QListView *m_list;
    QLabel *m_problem;
    QPushButton *m_emptyAdd;
    QPushButton *m_listAdd;
    ActivityIndicator *m_savingMark;
    SavingLock m_lock;
    QMenu *m_rowMenu;
};

} // namespace nuvaro
