#pragma once

#include "data/condition.h"

namespace nuvaro {

// An automation rule of a widget: a message the widget on the site shows when all its conditions hold.
struct Hook {
    QString t;      // the code; empty until first confirmed, then never changed
    QString m;      // the message, also the hook's label
    bool o = false; // shown to a visitor only once
    QList<Condition> c;

    static Hook fromJson(const Json &object);
    Json toJson() const;

    static Json listToJson(const QList<Hook> &hooks);

    friend bool operator==(const Hook &, const Hook &) = default;
};

} // namespace nuvaro
