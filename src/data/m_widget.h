#pragma once

#include "data/json.h"
#include "data/wi_config.h"

namespace nuvaro {

// A chat widget of a site, with its whole configuration.
struct MWidget {
    QString au;
    QString name;
    QString title;
    QString content;
    WiConfig config;

    static MWidget fromJson(const Json &object);

    friend bool operator==(const MWidget &, const MWidget &) = default;
};

} // namespace nuvaro
