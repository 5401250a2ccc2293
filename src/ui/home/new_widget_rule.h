#pragma once

#include "data/m_widget.h"

#include <optional>

namespace nuvaro {

// A widget made from the inbox needs its rooms joined and its conversations fetched: the app restarts
// whenever the widget details screen comes back with one.
inline bool restartsAfterNewWidget(const std::optional<MWidget> &created) {
    return created.has_value();
}

} // namespace nuvaro
