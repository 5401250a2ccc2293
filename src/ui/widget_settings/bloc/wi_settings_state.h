#pragma once

#include "data/di.h"
#include "data/m_widget.h"

#include <QList>

#include <variant>

namespace nuvaro {

struct WiSettingsInitial {};
struct WiSettingsLoaded {
    MWidget widget;
    QList<Di> memberships;
    bool trainingNeeded = false;
    bool trainingRunning = false;
    bool trainingFailed = false; // the last training request was not done; the banner offers it again
};
// The widget or its memberships could not be read; the hub offers to ask again.
struct WiSettingsClose {};

using WiSettingsState = std::variant<WiSettingsInitial, WiSettingsLoaded, WiSettingsClose>;

} // namespace nuvaro
