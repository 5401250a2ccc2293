#pragma once

#include "data/di.h"
#include "data/m_widget.h"
#include "data/operator.h"
#include "ui/app_settings/bloc/app_settings_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace nuvaro {

class AppSettingsBloc;
class BusyButton;
class SoundPlayer;
class SoundRow;
class ToggleSwitch;
class UiContext;

// The operator's notification sounds (each previewed when chosen) and switches, stored on the service
// with OK, and a way into each widget's settings.
class AppSettingsScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        Operator op;
        QList<Di> memberships;
        QList<MWidget> widgets;
        bool dark = false;
        std::shared_ptr<SoundPlayer> player; // the app's sound player when not given
    };

    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    AppSettingsScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
    ~AppSettingsScreen() override;

    AppSettingsBloc &bloc() const { return *m_bloc; }
    void showState(const AppSettingsState &state);
    bool showsLoading() const;

    SoundRow *newMessageRow() const { return m_newMessage; }
    SoundRow *newVisitorRow() const { return m_newVisitor; }
    SoundRow *inConversationRow() const { return m_inConversation; }
    ToggleSwitch *waitingSwitch() const { return m_waiting; }
    ToggleSwitch *mineSwitch() const { return m_mine; }
    ToggleSwitch *closeToTraySwitch() const { return m_closeToTray; }
    ToggleSwitch *waitingReminderSwitch() const { return m_waitingReminder; }
    QLineEdit *reminderSecondsField() const { return m_reminderSeconds; }
    // None where the console checks no spelling.
    ToggleSwitch *spellingSwitch() const { return m_spelling; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *saveFailedLine() const { return m_saveFailed; }
    QList<QPushButton *> widgetLinks() const { return m_links; }

    // The grade the hub opens with for a widget: the signed-in operator's in it, the least otherwise.
    QString gradeIn(const MWidget &widget) const;
    void save();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    SoundRow *addSoundRow(QLayout *column, const QString &label, QWidget *page);
    void addWidgetLinks(QLayout *column, QWidget *page);
    void addSpellingRow(QVBoxLayout *column, QWidget *page);
    void preview(int sound);
    void addWaitingReminderRows(QVBoxLayout *column, QWidget *page);
    void takeReminderSeconds();

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<AppSettingsBloc> m_bloc;
    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_content;
    SoundRow *m_newMessage;
    SoundRow *m_newVisitor;
    SoundRow *m_inConversation;
    ToggleSwitch *m_waiting;
    ToggleSwitch *m_mine;
    ToggleSwitch *m_closeToTray;
    ToggleSwitch *m_waitingReminder;
    QLineEdit *m_reminderSeconds;
    ToggleSwitch *m_spelling = nullptr;
    QLabel *m_saveFailed;
    BusyButton *m_ok;
    QList<QPushButton *> m_links;
};

} // namespace nuvaro
