#pragma once

#include "data/m_widget.h"
#include "ui/hooks/bloc/widget_hooks_state.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class HookListModel;
class HookMakerScreen;
class RetryPanel;
class UiContext;
class WidgetHooksBloc;

// A widget's hooks: each row opens a menu to edit or delete it; "New Hook" opens the maker on a new one.
class HooksListScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    HooksListScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~HooksListScreen() override;

    WidgetHooksBloc &bloc() const { return *m_bloc; }
    void showState(const WidgetHooksState &state);

    HookListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *newHookButton() const { return m_newHook; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    RetryPanel *retryPanel() const { return m_failed; }
    bool showsLoading() const;
    bool showsRetry() const;

    // Opens the maker on the hook (none: a new one); what it confirms is stored. Returns the maker.
    HookMakerScreen *openMaker(const std::optional<Hook> &hook);
    // The row's menu: "Edit" and "Delete".
    void openRowMenu(int row);
    void removeRow(int row);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    void draw(const WidgetHooksAllLoaded &state);

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WidgetHooksBloc> m_bloc;
    std::optional<WidgetHooksAllLoaded> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    RetryPanel *m_failed;
    QWidget *m_content;
    QWidget *m_empty;
    HookListModel *m_model;
    QListView *m_list;
    QPushButton *m_add;
    QPushButton *m_newHook;
    QLabel *m_storeFailed;
};

} // namespace nuvaro
