#pragma once

#include "data/json.h"

namespace nuvaro {

// A stored answer of one widget that operators send with a few keystrokes.
struct QuickReply {
    QString id; // "" until the service has stored it
    QString title;
    QString content;

    static QuickReply fromJson(const Json &object);
    static QuickReply fromText(const QString &text);
    Json toJsonObject() const;
    QString toJson() const;

    friend bool operator==(const QuickReply &, const QuickReply &) = default;
};

} // namespace nuvaro
