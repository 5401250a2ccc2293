#pragma once

#include "data/json.h"

namespace nuvaro {

// An assignment rule: visitors on matching pages go to the listed operators (all of them when empty).
struct Asign {
    QString code; // "contains" or "equals"
    QString tag;  // the rule's identity within its widget
    QString value;
    QStringList operators;

    static Asign fromJson(const Json &object);
    Json toJson() const;

    friend bool operator==(const Asign &, const Asign &) = default;
};

} // namespace nuvaro
