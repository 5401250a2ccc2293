#pragma once

#include "ui/utils/overlay_dialog.h"

class QLabel;
class QToolButton;

namespace nuvaro {

// The panel of the settings dialogs: narrower than the window by 620 on a wide window, by 20 on a narrow
// one, with a heading and a red cross that closes it without an answer. It is at least the given height
// high, and higher when its contents need more (a wrapped line, a warning shown later).
class PanelDialog : public OverlayDialog {
    Q_OBJECT
public:
    // `closeName`: what the cross is called for the keyboard and screen readers.
    PanelDialog(QWidget *parent, int height, const QString &heading, const QString &closeName, bool dark);

    static int panelWidth(int windowWidth);
    // The size of the window the panel opens over (a default one when it has none).
    static QSize windowSize(const QWidget *parent);

    QLabel *heading() const { return m_heading; }
    QToolButton *closeButton() const { return m_close; }

private:
    QLabel *m_heading;
    QToolButton *m_close;
};

} // namespace nuvaro
