#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct WiSettingsLoadData {
    QString au;
};
// The training banner was pressed: the widget's bot learns its articles and answers again.
struct WiSettingsEmbeddingClicked {};

using WiSettingsEvent = std::variant<WiSettingsLoadData, WiSettingsEmbeddingClicked>;

} // namespace nuvaro
