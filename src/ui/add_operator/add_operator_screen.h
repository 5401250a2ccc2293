#pragma once

#include "data/di.h"
#include "data/m_widget.h"
#include "ui/add_operator/bloc/add_operator_state.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace nuvaro {

class AddOperatorBloc;
class BusyButton;
class UiContext;

// Gives an operator access to a widget by mail address; a mail without an account gets one, with the
// password chosen here.
class AddOperatorScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
        // Who has access already: their mail addresses are not sent again.
        QList<Di> members;
    };

    AddOperatorScreen(UiContext &context, Setup setup, QWidget *parent = nullptr);
    ~AddOperatorScreen() override;

    AddOperatorBloc &bloc() const { return *m_bloc; }
    // Public, so a state can be displayed without the bloc having emitted it.
    void showState(const AddOperatorState &state);
    QLineEdit *mailField() const { return m_mail; }
    QLineEdit *passwordField() const { return m_password; }
    QLineEdit *repeatField() const { return m_repeat; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *problemLine() const { return m_problem; }
    bool asksForPassword() const;

    void confirm();

Q_SIGNALS:
    // Emitted for the back button, for Escape and after success alike; the receiver is not told
    // which.
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(QWidget *parent);
    QLineEdit *field(const QString &label, const QString &name, QWidget *parent, QVBoxLayout *column);
    void onState();
    void showProblem(AddOperatorProblem problem);
    bool isMember(const QString &mail) const;
    void sayAlreadyMember();

    // Held by reference and read again whenever texts are needed, so it must outlive the screen.
    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<AddOperatorBloc> m_bloc;

    QLineEdit *m_mail;
    QWidget *m_passwordPart;
    QLineEdit *m_password;
    QLineEdit *m_repeat;
    QLabel *m_problem;
    BusyButton *m_ok;
    QString m_askedMail; // the address the last check asked about
};

} // namespace nuvaro
