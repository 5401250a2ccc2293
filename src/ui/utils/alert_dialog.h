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

} // namespace nuvaro
