#pragma once

#include "data/m_widget.h"
#include "ui/group_mess/bloc/group_mess_event.h"
#include "ui/group_mess/bloc/group_mess_state.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace nuvaro {

class BusyButton;
class GroupMessBloc;
class ToggleSwitch;
class UiContext;

// A message to many of a widget's visitors at once, optionally only to those with more visits than a
// number, with contact data, or with an earlier conversation. Each result is said once, in a dialog; the
// text and the filters stay for another send.
class GroupMessScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };

    GroupMessScreen(UiContext &context, Setup setup, QWidget *parent = nullptr);
    ~GroupMessScreen() override;

    GroupMessBloc &bloc() const { return *m_bloc; }
    void showState(const GroupMessState &state);

    QPlainTextEdit *messageField() const { return m_message; }
    ToggleSwitch *visitsSwitch() const { return m_byVisits; }
    QWidget *visitsRow() const { return m_visitsRow; }
    QLineEdit *visitsField() const { return m_visits; }
    ToggleSwitch *contactSwitch() const { return m_hasData; }
    ToggleSwitch *conversationSwitch() const { return m_hasConv; }
    BusyButton *sendButton() const { return m_send; }

    // What "Send to all" sends: the visit count only while its filter is on and holds a number.
    GroupMessSendEvent composed() const;
    void send();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm();
    void updateSend();
    void showResult(const QString &status);
    QString reachQuestion(const GroupMessSendEvent &event) const;

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<GroupMessBloc> m_bloc;
    QPlainTextEdit *m_message;
    ToggleSwitch *m_byVisits;
    QWidget *m_visitsRow;
    QLineEdit *m_visits;
    ToggleSwitch *m_hasData;
    ToggleSwitch *m_hasConv;
    BusyButton *m_send;
};

} // namespace nuvaro
