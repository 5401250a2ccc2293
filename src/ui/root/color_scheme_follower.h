#pragma once

#include <QObject>

namespace nuvaro {

class DesktopColorScheme;
class UiContext;

// Keeps the console's colours on the desktop's scheme while the operator has not chosen dark or light:
// each change of the desktop's scheme that changes them rebuilds the interface, as a choice in the
// operator menu does.
class ColorSchemeFollower : public QObject {
    Q_OBJECT
public:
    // How long start-up waits for the desktop's answer, so that the first window already has its colours.
    static constexpr int kStartWaitMs = 500;

    // Asks the desktop and waits for its answer at most `startWaitMs`; a later answer still counts.
    ColorSchemeFollower(UiContext &context, DesktopColorScheme &desktop, int startWaitMs = kStartWaitMs,
                        QObject *parent = nullptr);

private:
    void follow();

    UiContext &m_context;
    DesktopColorScheme &m_desktop;
};

} // namespace nuvaro
