#pragma once

#include "data/di.h"
#include "data/m_widget.h"
#include "data/team.h"
#include "ui/menu_maker/bloc/menu_maker_state.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class ConditionListModel;
class MenuMakerBloc;
class MenuTreeModel;
class OperatorsRow;
class RetryPanel;
class UiContext;

// A widget's chat menu: its groups at the top, and, with an item open, the path to it, its texts, its
// command (the buttons under it, a link, operators, an event) and its display conditions. The whole menu
// is stored on Save.
class MenuMakerScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
        // The dialogs, replaceable in tests. Defaults: the condition maker, the department operators chooser
        // and the two-button questions.
        // `start`: the condition being changed; none asks for a new one.
        std::function<std::optional<Condition>(QWidget *from, const std::optional<Condition> &start)>
            chooseCondition = nullptr;
        std::function<std::optional<Team>(QWidget *from, const Team &team, const QList<Di> &memberships)>
            chooseOperators = nullptr;
        std::function<bool(QWidget *from)> confirmDelete = nullptr;
        std::function<bool(QWidget *from)> confirmDiscard = nullptr;
        // Asked before a condition goes together with the value typed for it.
        std::function<bool(QWidget *from, const Condition &condition)> confirmConditionRemoval = nullptr;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    // `bloc`: a state holder of the caller's own (tests hand in one over fakes); none makes the app's one.
    MenuMakerScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true,
                    std::shared_ptr<MenuMakerBloc> bloc = nullptr);
    ~MenuMakerScreen() override;

    MenuMakerBloc &bloc() const { return *m_bloc; }
    void showState(const MenuMakerState &state);
    bool showsLoading() const;
    bool showsItem() const;
    bool showsRetry() const;

    MenuTreeModel *model() const { return m_model; }
    QListView *groupList() const { return m_groups; }
    QPushButton *addGroupButton() const { return m_addGroup; }
    QPushButton *plusGroupButton() const { return m_plusGroup; }
    const QList<QPushButton *> &pathButtons() const { return m_pathButtons; }
    QPushButton *backToButton() const { return m_backTo; }
    QLineEdit *titleField() const { return m_title; }
    QPlainTextEdit *messageField() const { return m_message; }
    QPushButton *commandButton() const { return m_command; }
    QMenu *commandMenu() const { return m_commandMenu; }
    QListView *childList() const { return m_children; }
    QPushButton *newButtonButton() const { return m_newButton; }
    OperatorsRow *operatorsRow() const { return m_operators; }
    QLineEdit *valueField() const { return m_value; }
    QLabel *linkRefusedLine() const { return m_linkRefused; }
    QListView *conditionList() const { return m_conditionList; }
    QPushButton *newConditionButton() const { return m_newCondition; }
    BusyButton *saveButton() const { return m_save; }
    QPushButton *deleteButton() const { return m_delete; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    QLabel *invalidLinkLine() const { return m_invalidLink; }
    RetryPanel *retryPanel() const { return m_failed; }

    void addGroup();
    void open(const QString &code);
    void openRow(const QModelIndex &index);
    void addButton();
    void chooseCommand(const QString &code);
    void chooseOperators();
    void addCondition();
    // A condition row's menu: change it in the condition maker, or remove it.
    void openConditionMenu(const QModelIndex &index);
    void editCondition(int row);
    void removeCondition(int row);
    void deleteOpen();
    void save();
    // Leaves the screen; unsaved changes are dropped only when the operator says so.
    void leave();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildRootPage();
    QWidget *buildItemPage();
    QWidget *buildCommandEditors(QWidget *parent);
    QWidget *buildFooter();
    void draw(const MenuMakerItemLoaded &state);
    void drawRoot(const MenuMakerItemLoaded &state);
    void drawItem(const MenuMakerItemLoaded &state);
    void drawPath(const QList<MenuChat> &path);
    void fillFields(const MenuChat &open);
    void drawCommand(const MenuMakerItemLoaded &state);
    const MenuChat *openItem() const;
    void changeOpen(const std::function<void(MenuChat &)> &change);
    void editValue(const QString &text);
    void focusConditionNear(int row);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<MenuMakerBloc> m_bloc;
    std::optional<MenuMakerItemLoaded> m_shown;
    QString m_filledCode;    // the item whose texts the fields hold
    QString m_filledCommand; // and the command whose value they hold
    bool m_filling = false;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    RetryPanel *m_failed;
    QWidget *m_rootPage;
    QWidget *m_itemPage;
    MenuTreeModel *m_model;
    QWidget *m_empty;
    QListView *m_groups;
    QPushButton *m_addGroup;
    QPushButton *m_plusGroup;
    QWidget *m_pathBar;
    QHBoxLayout *m_pathLayout;
    QList<QPushButton *> m_pathButtons;
    QPushButton *m_backTo;
    QLabel *m_titleLabel;
    QLineEdit *m_title;
    QPlainTextEdit *m_message;
    QPushButton *m_command;
    QMenu *m_commandMenu;
    QWidget *m_buttonsBox;
    QListView *m_children;
    QPushButton *m_newButton;
    OperatorsRow *m_operators;
    QWidget *m_valueBox;
    QLineEdit *m_value;
    QLabel *m_linkRefused;
    ConditionListModel *m_conditions;
    QListView *m_conditionList;
    QPushButton *m_newCondition;
    QWidget *m_footer;
    QLabel *m_storeFailed;
    QLabel *m_invalidLink;
    BusyButton *m_save;
    QPushButton *m_delete;
};

} // namespace nuvaro
