#pragma once

#include "data/m_widget.h"
#include "ui/wi_delete/bloc/wi_delete_state.h"

#include <QWidget>

#include <memory>

class QStackedWidget;

namespace nuvaro {

class RetryPanel;
class UiContext;
class WiDeleteBloc;

// Deletes a widget at once on opening; the hub asked twice before opening it. The tries go on after the
// screen is left, and the app restarts once the service confirmed.
class WiDeleteScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };
    // `load`: false builds the screen without starting (the gallery draws given states).
    WiDeleteScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~WiDeleteScreen() override;

    WiDeleteBloc &bloc() const { return *m_bloc; }
    void showState(const WiDeleteState &state);
    RetryPanel *retryPanel() const { return m_failed; }
    bool showsProgress() const;

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<WiDeleteBloc> m_bloc;
    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_progress;
    RetryPanel *m_failed;
};

} // namespace nuvaro
