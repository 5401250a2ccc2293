#pragma once

#include "ui/utils/overlay_dialog.h"

class QLabel;
class QToolButton;

namespace nuvaro {

class AppLocalizations;

// The panel every help-center dialog is drawn in: narrower than the window by 620 on a wide window, by 20
// on a narrow one, with a heading and a red cross that closes it without an answer.
class HelpPanelDialog : public OverlayDialog {
    Q_OBJECT
public:
    HelpPanelDialog(QWidget *parent, int height, const QString &heading, const AppLocalizations &texts,
                    bool dark);

    static int panelWidth(int windowWidth);
    // The size of the window the panel opens over (a default one when it has none).
    static QSize windowSize(const QWidget *parent);

    // The help center's question before anything is deleted; true on "Yes, Delete!".
    static bool confirmDelete(QWidget *parent, const AppLocalizations &texts);

    QLabel *heading() const { return m_heading; }
    QToolButton *closeButton() const { return m_close; }

private:
    QLabel *m_heading;
    QToolButton *m_close;
};

} // namespace nuvaro
