#pragma once

#include "ui/dialog_flow/bloc/dialog_flow_state.h"

#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace nuvaro {

class BusyButton;
class DialogFlowBloc;
class DialogListModel;
class RetryPanel;
class UiContext;

// A widget's bot answers: questions with the answer the bot gives, which visitors never see as such. Every
// change is stored at once.
class DialogFlowScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString widgetAu;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    DialogFlowScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~DialogFlowScreen() override;

    DialogFlowBloc &bloc() const { return *m_bloc; }
    void showState(const DialogFlowState &state);
    bool showsLoading() const;
    bool showsEditor() const;
    bool showsRetry() const;
    RetryPanel *retryPanel() const { return m_failed; }

    DialogListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QLineEdit *titleField() const { return m_title; }
    QPlainTextEdit *answerField() const { return m_answer; }
    BusyButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    QLabel *storeFailedLine() const { return m_storeFailed; }

    void openRowMenu(int row);
    void editRow(int row);
    void removeRow(int row);
    void addNew();
    void confirm();
    void cancel();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildListPage();
    QWidget *buildEditPage();
    void drawList(const DialogFlowLoaded &state);
    void drawEditor(const DialogFlowLoaded &state);
    void drawPath(const QList<MDialog> &path);
    void clearKept();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<DialogFlowBloc> m_bloc;
    std::optional<DialogFlowLoaded> m_shown;
    // What the editor holds, kept across its redraws: title, answer and the article data.
    QString m_keptTitle;
    QString m_keptAnswer;
    QString m_keptArticle;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    RetryPanel *m_failed;
    QWidget *m_listPage;
    QWidget *m_editPage;
    QHBoxLayout *m_pathLayout;
    QList<QPushButton *> m_pathButtons;
    DialogListModel *m_model;
    QListView *m_list;
    QWidget *m_empty;
    QPushButton *m_add;
    QLineEdit *m_title;
    QPlainTextEdit *m_answer;
    QToolButton *m_cancel;
    BusyButton *m_ok;
    QLabel *m_storeFailed;
};

} // namespace nuvaro
