#pragma once

#include "data/help_cat.h"
#include "data/m_widget.h"

#include <QList>

#include <optional>
#include <variant>

namespace nuvaro {

// What went wrong with the last request the screen made; the form keeps its values either way.
enum class WiInfoProblem { None, StoreFailed, CreateFailed, PictureFailed, LogoFailed };

struct WiInfoInitial {};
struct WiInfoShow {
    std::optional<MWidget> widget; // none while a new widget is being made
    bool pictureBusy = false;
    bool landingBusy = false;
    QList<HelpCat> categories;
    // The help center could not be read: the categories tell nothing, the widget's own articles stay as
    // stored.
    bool articlesFailed = false;
    bool saving = false;
    bool saved = false; // the last OK was taken by the service
    bool articlesUnsaved = false; // the home page articles changed since the service last took the widget
    WiInfoProblem problem = WiInfoProblem::None;
};
// The widget could not be read; the screen offers to ask again.
struct WiInfoLoadFailed {};
struct WiInfoClosePage {
    std::optional<MWidget> created;
};

using WiInfoState = std::variant<WiInfoInitial, WiInfoShow, WiInfoLoadFailed, WiInfoClosePage>;

} // namespace nuvaro
