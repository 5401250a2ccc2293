#pragma once

#include "data/m_widget.h"
#include "ui/end_conv/bloc/end_conv_state.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class EndConvBloc;
class RetryPanel;
class ToggleSwitch;
class UiContext;

// The message a widget sends to the visitor when an operator closes a conversation, and whether it sends
// one. The text is the visitor's to read, so a widget without one starts from a text in the widget's own
// language.
class EndConvScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
        // Asked before Back or Escape drops edits that were not stored; true leaves. Given by tests.
        std::function<bool(QWidget *from)> confirmDiscard;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    EndConvScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~EndConvScreen() override;

    EndConvBloc &bloc() const { return *m_bloc; }
    void showState(const EndConvState &state);

    ToggleSwitch *flagSwitch() const { return m_flag; }
    QPlainTextEdit *messageField() const { return m_message; }
    BusyButton *okButton() const { return m_ok; }
    RetryPanel *retryPanel() const { return m_failed; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    bool showsLoading() const;
    bool hasUnsavedEdits() const;
    // Back and Escape: leaves, asking first when edits were not stored.
    void leave();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(QWidget *parent);
    void onState();
    void draw(const EndConvLoaded &state);
    QString startingText(const EndConvLoaded &state) const;
    void updateOk();
    void confirm();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<EndConvBloc> m_bloc;
    std::optional<EndConvLoaded> m_loaded;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_formPage;
    RetryPanel *m_failed;
    ToggleSwitch *m_flag;
    QPlainTextEdit *m_message;
    QLabel *m_storeFailed;
    BusyButton *m_ok;
};

} // namespace nuvaro
