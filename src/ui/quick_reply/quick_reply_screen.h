/*
 * A screen for one widget's quick replies, driven by states from a shared bloc or handed directly
 * to showState. It does not close itself: it emits closeRequested and leaves the rest to its
 * owner. The accessors expose the inner controls, which stay owned by the screen's widget tree.
 */
#pragma once

#include "data/m_widget.h"
#include "ui/quick_reply/bloc/quick_reply_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class LightInput;
class QuickReplyBloc;
class QuickReplyListModel;
class RetryPanel;
class UiContext;

// A widget's quick replies: the list, the empty state, and the form that adds, edits and deletes one.
class QuickReplyScreen : public QWidget {
    Q_OBJECT
public:
    // Taken by value and kept for the screen's life; the colours derived from `dark` are applied
    // while building, so another mode needs a new screen.
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    QuickReplyScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~QuickReplyScreen() override;

    // The reference is good only as long as the screen, whose destructor closes the bloc.
    QuickReplyBloc &bloc() const { return *m_bloc; }
    void showState(const QuickReplyState &state);

    QListView *list() const { return m_list; }
    QuickReplyListModel *model() const { return m_model; }
    QPushButton *addButton() const;
    QLineEdit *titleField() const;
    QPlainTextEdit *contentField() const { return m_content; }
    BusyButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *deleteButton() const { return m_delete; }
    RetryPanel *retryPanel() const { return m_failed; }
    // Which page shows: "loading", "empty", "list", "form" or "failed".
    QString shownPage() const;
    bool showsLoading() const { return shownPage() == QStringLiteral("loading"); }

Q_SIGNALS:
    // Emitted by the bar's back button, and by Escape outside the form.
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildList(QWidget *parent);
    QWidget *buildEmpty(QWidget *parent);
    QWidget *buildForm(QWidget *parent);
    QPushButton *makeAddButton(QWidget *parent);
    void onState();
    void showForm(const QuickReplyAddState &state);
    void updateOk();
    void confirm();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<QuickReplyBloc> m_bloc;
    // Whether the last state was a form state; showState compares it with the next one to notice a
    // form opening or closing.
    bool m_inForm = false;
    // Holds a value only while a form state is current, and is replaced by each new one.
    std::optional<QuickReplyAddState> m_form;

    // These pointers have no initial value here; the constructor sets them all before it asks for
    // data.
    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_empty;
    QWidget *m_listPage;
    QWidget *m_formPage;
    RetryPanel *m_failed;
    QListView *m_list;
    QuickReplyListModel *m_model;
    QPushButton *m_emptyAdd;
    QPushButton *m_listAdd;
    LightInput *m_title;
    QPlainTextEdit *m_content;
    QLabel *m_formFailed;
    QPushButton *m_cancel;
    BusyButton *m_ok;
    QPushButton *m_delete;
};

} // namespace nuvaro
