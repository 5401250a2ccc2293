#pragma once

#include "ui/home/history_search/bloc/history_search_state.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

namespace nuvaro {

class HistorySearchBloc;
class HistorySearchModel;
class UiContext;

// Searches every message the console keeps, of every conversation (Ctrl+Shift+F). The typed words narrow
// the list as they are typed; the arrows move through the found messages, Enter opens the chosen one's
// conversation at that message, Escape closes.
class HistorySearchScreen : public QDialog {
    Q_OBJECT
public:
    // `load`: false builds the screen without a state holder's answers (the gallery shows given states).
    HistorySearchScreen(UiContext &context, bool dark, QWidget *parent = nullptr,
                        std::shared_ptr<HistorySearchBloc> bloc = nullptr);
    ~HistorySearchScreen() override;

    void showState(const HistorySearchState &state);
    QLineEdit *field() const { return m_field; }
    QListView *list() const { return m_list; }
    HistorySearchModel *model() const { return m_model; }
    // The line shown in place of the list (nothing typed, nothing found, a failure); empty under a list.
    QString shownNotice() const;

Q_SIGNALS:
    void messageChosen(const nuvaro::HistorySearchGroup &group, const nuvaro::HistoryHit &hit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onState();
    void showNotice(const QString &icon, const QString &text);
    void moveSelection(int step);
    void openRow(int row);

    UiContext &m_context;
    bool m_dark;
    std::shared_ptr<HistorySearchBloc> m_bloc;
    QLineEdit *m_field;
    QStackedWidget *m_pages;
    QLabel *m_noticeIcon;
    QLabel *m_notice;
    QListView *m_list;
    HistorySearchModel *m_model;
};

} // namespace nuvaro
