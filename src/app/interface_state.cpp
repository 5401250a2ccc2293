/*
 * Compares the window's width with the stored layout choice; once they differ, the restart marker
 * stays until resetLayoutMode().
 */
#include "app/interface_state.h"

namespace nuvaro {

QString InterfaceState::applyLayoutMode(int windowWidth) {
    const QString wanted = windowWidth >= kWideWidth ? kDesk : kMobile;
    if (!m_layoutMode || *m_layoutMode == wanted)
        m_layoutMode = wanted;
    else
        m_layoutMode = kNeedToRefresh;
    return *m_layoutMode;
}

} // namespace nuvaro
