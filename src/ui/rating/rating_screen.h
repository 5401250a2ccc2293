#pragma once

#include "data/m_widget.h"
#include "ui/rating/bloc/rating_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class RatingBloc;
class RetryPanel;
class ToggleSwitch;
class UiContext;

// Whether a widget asks for a satisfaction rating when a conversation closes, and the question's text.
class RatingScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    RatingScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~RatingScreen() override;

    RatingBloc &bloc() const { return *m_bloc; }
    void showState(const RatingState &state);

    ToggleSwitch *flagSwitch() const { return m_flag; }
    QPlainTextEdit *messageField() const { return m_message; }
    BusyButton *okButton() const { return m_ok; }
    RetryPanel *retryPanel() const { return m_failed; }
    bool showsLoading() const;

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(QWidget *parent);
    void onState();
    void draw(const RatingLoaded &state);
    void updateOk();
    void confirm();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<RatingBloc> m_bloc;
    std::optional<RatingLoaded> m_loaded;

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
