#pragma once

#include "data/m_widget.h"
#include "ui/departements/bloc/departements_state.h"
#include "ui/utils/saving_lock.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class ActivityIndicator;
class DepartementsBloc;
class NoticeBox;
class ReorderListView;
class RetryPanel;
class TeamListModel;
class UiContext;

// The departments a visitor chooses between on a widget's landing page: made, edited, staffed, ordered
// by dragging or Ctrl+Up/Down, and deleted.
class DepartementsScreen : public QWidget {
    Q_OBJECT
public:
    // The dialogs, replaceable in tests; each answers with the department, or none.
    using TeamEditor = std::function<std::optional<Team>(QWidget *parent, const Team &team)>;
    using OperatorsChooser =
        std::function<std::optional<Team>(QWidget *parent, const Team &team, const QList<Di> &memberships)>;

    struct Setup {
        MWidget widget;
        bool dark = false;
        TeamEditor editTeam;
        OperatorsChooser chooseOperators;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    DepartementsScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~DepartementsScreen() override;

    DepartementsBloc &bloc() const { return *m_bloc; }
    void showState(const DepartementsState &state);
    ReorderListView *list() const { return m_list; }
    TeamListModel *model() const { return m_model; }
    NoticeBox *landingNotice() const { return m_landing; }
    QPushButton *newButton() const { return m_new; }
    QLabel *problemLine() const { return m_problem; }
    QMenu *rowMenu() const { return m_rowMenu; }
    ActivityIndicator *savingMark() const { return m_savingMark; }
    bool showsLoading() const;

    void addTeam();
    void editTeam(int row);
    void chooseOperators(int row);
    void deleteTeam(int row);
    void moveTeam(int from, int dropAt);
    // The row's actions, in a menu under it.
    void openRowMenu(int row);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildListPage(QWidget *parent);
    void onState();
    // False while a change is stored: nothing is offered then that the store under way would leave out.
    bool editable() const;
    void change(QList<Team> teams);
    void openWidgetDetails();
    std::optional<Team> runEditor(const Team &team);
    const QList<Team> &teams() const;

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<DepartementsBloc> m_bloc;
    std::optional<DepartementsListOfDepartements> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_listPage;
    RetryPanel *m_failed;
    NoticeBox *m_landing;
    TeamListModel *m_model;
    ReorderListView *m_list;
    QLabel *m_empty;
    QLabel *m_problem;
    QPushButton *m_new;
    ActivityIndicator *m_savingMark;
    SavingLock m_lock;
    QMenu *m_rowMenu;
};

} // namespace nuvaro
