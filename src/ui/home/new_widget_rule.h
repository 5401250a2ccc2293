#pragma once

#include "data/m_widget.h"

#include <functional>
#include <optional>

class QWidget;

namespace nuvaro {

class UiContext;

// A widget made from the inbox needs its rooms joined and its conversations fetched: the app restarts
// whenever the widget details screen comes back with one.
inline bool restartsAfterNewWidget(const std::optional<MWidget> &created) {
    return created.has_value();
}

// What follows the widget details screen, for every place that opens it to make a widget: with a new
// widget, its installation steps where `showInstallation` asks for them, then the restart; without one,
// `noWidget`.
void followNewWidget(UiContext &ui, QWidget *from, const std::optional<MWidget> &created,
                     bool showInstallation, const std::function<void()> &noWidget);

} // namespace nuvaro
