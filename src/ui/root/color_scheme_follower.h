#pragma once

#include <QObject>
#include <QTimer>

namespace nuvaro {

class DesktopColorScheme;
class UiContext;

// Keeps the console's colours on the desktop's scheme while the operator has not chosen dark or light:
// each change of the desktop's scheme that changes them rebuilds the interface, as a choice in the
// operator menu does. The desktop changes on its own time, so the rebuild waits while the operator is in
// the middle of something it would throw away: an open dialog or menu, a field being typed in, or a
// message written and not sent yet.
class ColorSchemeFollower : public QObject {
    Q_OBJECT
public:
    // How long start-up waits for the desktop's answer, so that the first window already has its colours.
    static constexpr int kStartWaitMs = 500;
    // How often a waiting rebuild looks again whether the operator is done.
    static constexpr int kBusyRetryMs = 1000;

    // Asks the desktop and waits for its answer at most `startWaitMs`; a later answer still counts.
    ColorSchemeFollower(UiContext &context, DesktopColorScheme &desktop, int startWaitMs = kStartWaitMs,
                        QObject *parent = nullptr);

    bool isWaiting() const { return m_waiting.isActive(); }

private:
    void follow();
    void rebuildWhenFree();
    static bool operatorIsBusy();

    UiContext &m_context;
    DesktopColorScheme &m_desktop;
    QTimer m_waiting;
    bool m_shownDark = false;
};

} // namespace nuvaro
