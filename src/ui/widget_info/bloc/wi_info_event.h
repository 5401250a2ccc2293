#pragma once

#include "data/m_widget.h"

#include <QByteArray>
#include <QStringList>

#include <variant>

namespace nuvaro {

struct WiInfoLoad {};
struct WiInfoSubmitData {
    MWidget widget;
};
// The bytes of the widget's new picture, already scaled for upload.
struct WiInfoNewProfilePhoto {
    QByteArray file;
};
struct WiInfoDeleteProfilePhoto {};
struct WiInfoNewLandingPhoto {
    QByteArray file;
};
// The home page's article codes in their new order; they are stored with the next OK.
struct WiInfoArticlesChanged {
    QStringList codes;
};

// Asks again for the help center after its read failed; the widget itself is not read again.
struct WiInfoReadArticles {};

using WiInfoEvent =
    std::variant<WiInfoLoad, WiInfoSubmitData, WiInfoNewProfilePhoto, WiInfoDeleteProfilePhoto,
                 WiInfoNewLandingPhoto, WiInfoArticlesChanged, WiInfoReadArticles>;

} // namespace nuvaro
