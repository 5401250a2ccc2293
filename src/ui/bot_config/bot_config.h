#pragma once

#include "data/m_widget.h"
#include "ui/bot_config/bloc/bot_config_state.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QStackedWidget;

namespace nuvaro {

class BotConfigBloc;
class BusyButton;
class RetryPanel;
class ToggleSwitch;
class UiContext;

// The widget's AI bot: on or off, only while no operator is online, the most answers to one visitor a day,
// creativity and the initial prompt. OK shows only while something differs from what is stored.
class BotConfig : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    BotConfig(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~BotConfig() override;

    BotConfigBloc &bloc() const { return *m_bloc; }
    void showState(const BotConfigState &state);
    bool showsLoading() const;

    ToggleSwitch *statusSwitch() const { return m_status; }
    ToggleSwitch *offlineSwitch() const { return m_offline; }
    QLineEdit *maxAnswersField() const { return m_maxAnswers; }
    QSlider *creativitySlider() const { return m_creativity; }
    QLabel *creativityLabel() const { return m_percent; }
    QPlainTextEdit *promptField() const { return m_prompt; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    RetryPanel *retryPanel() const { return m_failed; }

    void confirm();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm();
    void draw(const BotConfigLoaded &state);
    void fill(const BotConfigLoaded &state);
    bool differs() const;
    void updateOk();
    // An empty field keeps the stored number: it never sends a count that was not given.
    int maxAnswers() const;

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<BotConfigBloc> m_bloc;
    std::optional<BotConfigLoaded> m_loaded;
    bool m_filled = false; // the form holds the values of the last read, or the operator's edits of them

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_formPage;
    RetryPanel *m_failed;
    ToggleSwitch *m_status;
    ToggleSwitch *m_offline;
    QLineEdit *m_maxAnswers;
    QSlider *m_creativity;
    QLabel *m_percent;
    QPlainTextEdit *m_prompt;
    QLabel *m_storeFailed;
    BusyButton *m_ok;
};

} // namespace nuvaro
