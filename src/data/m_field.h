#pragma once

#include "data/json.h"

namespace nuvaro {

// A field of a visitor form shown by the site widget.
struct MField {
    QString title;
    QString as = QStringLiteral("-1"); // "0" nothing, "1" name, "2" mail, "3" phone, "-1" not chosen
    bool required = false;

    static MField fromJson(const Json &object);
    Json toJson() const;
    int asValue() const; // -1 when "as" is not an integer

    friend bool operator==(const MField &, const MField &) = default;
};

} // namespace nuvaro
