#pragma once

#include "data/json.h"

namespace nuvaro {

// One block of a help-center article: "title", "paragraph", "picture", "video" or "aparat".
struct HelpElement {
    QString code;
    QString type;
    QString data;

    static HelpElement fromJson(const Json &object);
    Json toJson() const;

    friend bool operator==(const HelpElement &, const HelpElement &) = default;
};

} // namespace nuvaro
