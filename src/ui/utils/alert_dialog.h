#pragma once

#include "ui/utils/overlay_dialog.h"

#include <QStringList>

class QPushButton;

namespace nuvaro {

// An alert with a title, a message and one or two buttons. Each button closes it with its index; it never
// closes with no answer (Escape answers with the default button, the safe one).
class AlertDialog : public OverlayDialog {
    Q_OBJECT
public:
    AlertDialog(QWidget *parent, const QString &title, const QString &message, const QStringList &buttons);

    QPushButton *button(int index) const { return m_buttons.value(index); }
    // The default action is shown bold and answers Enter; a destructive one is shown in red.
    void setDefaultButton(int index);
    void setDestructive(int index);

protected:
    void reject() override;

private:
    QList<QPushButton *> m_buttons;
    int m_safeAnswer = 0;
};

// Shows the alert modally and returns the index of the button that closed it.
int oneBtnDialog(QWidget *context, const QString &title, const QString &message, const QString &button);
int twoBtnDialog(QWidget *context, const QString &title, const QString &message, const QString &first,
                 const QString &second);

class AppLocalizations;
// The result-message dialog of the sign-in pages and other screens: one "OK" button in the text set's
// language; it closes only through that button (or Escape, which means the same).
void errorDialog(QWidget *context, const QString &title, const QString &message,
                 const AppLocalizations &texts, bool dark);

// Asks once before an act on many conversations or on a person, which cannot be taken back. The question
// names what the act touches; the safe answer is the default one, so Enter and Escape leave all as it was.
// True only when the operator chose `act`.
bool askBeforeActing(QWidget *context, const QString &title, const QString &question, const QString &stay,
                     const QString &act);
// Asks before a screen is left with edits the service does not have; true when they may be dropped.
bool askToDiscard(QWidget *context, const AppLocalizations &texts, const QString &question);
// A name someone typed, set apart so that it keeps its own direction inside a sentence of either language.
QString isolatedName(const QString &name);

} // namespace nuvaro
