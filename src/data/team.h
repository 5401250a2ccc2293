#pragma once

#include "data/json.h"

namespace nuvaro {

// A department of a widget.
struct Team {
    QString code;
    QString image;
    QString title;
    QString content;
    QStringList partners; // operator identifiers

    static Team fromJson(const Json &object);
    static Team defaultTeam();
    Json toJson() const;

    friend bool operator==(const Team &, const Team &) = default;
};

} // namespace nuvaro
