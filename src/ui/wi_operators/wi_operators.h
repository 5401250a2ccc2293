#pragma once

#include "ui/wi_operators/bloc/wi_operators_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class MembershipDelegate;
class MembershipListModel;
class RetryPanel;
class UiContext;
class WiOperatorsBloc;

// Who answers a widget: its operators with their pictures and posts; the creator stays, the others can
// lose their access, and new ones are added by mail.
class WiOperators : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString widgetAu;
        QString widgetName;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    WiOperators(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WiOperators() override;

    WiOperatorsBloc &bloc() const { return *m_bloc; }
    void showState(const WiOperatorsState &state);
    QListView *list() const { return m_list; }
    MembershipListModel *model() const { return m_model; }
    MembershipDelegate *delegate() const { return m_delegate; }
    QPushButton *addButton() const { return m_add; }
    QLabel *problemLine() const { return m_problem; }
    RetryPanel *retryPanel() const { return m_failed; }
    bool showsLoading() const;

    // Asks whether the row's operator loses access, and removes it on "Yes".
    void confirmRemoval(const QModelIndex &index);
    void openAddOperator();
    // That operator's figures on this widget, over the list.
    void openStatistics(const QModelIndex &index);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildListPage(QWidget *parent);
    void onState();
    void reload();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WiOperatorsBloc> m_bloc;
    std::optional<WiOperatorsShowList> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_listPage;
    RetryPanel *m_failed;
    MembershipListModel *m_model;
    MembershipDelegate *m_delegate;
    QListView *m_list;
    QLabel *m_problem;
    QPushButton *m_add;
};

} // namespace nuvaro
