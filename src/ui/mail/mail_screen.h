#pragma once

#include "data/m_widget.h"
#include "ui/mail/bloc/mail_screen_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class MailScreenBloc;
class RetryPanel;
class ToggleSwitch;
class UiContext;

// Whether a visitor who went offline is mailed when an operator answers, and that mail's title and text.
class MailScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    MailScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~MailScreen() override;

    MailScreenBloc &bloc() const { return *m_bloc; }
    void showState(const MailScreenState &state);

    ToggleSwitch *mailSwitch() const { return m_on; }
    QLineEdit *titleField() const { return m_title; }
    QPlainTextEdit *textField() const { return m_text; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    RetryPanel *retryPanel() const { return m_failed; }
    bool showsLoading() const;

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(QWidget *parent);
    void draw(const MailScreenLoaded &state);
    void fill(const MailScreenLoaded &state);
    void updateOk();
    void confirm();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<MailScreenBloc> m_bloc;
    std::optional<MailScreenLoaded> m_loaded;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_formPage;
    RetryPanel *m_failed;
    ToggleSwitch *m_on;
    QLineEdit *m_title;
    QPlainTextEdit *m_text;
    QLabel *m_storeFailed;
    BusyButton *m_ok;
};

} // namespace nuvaro
