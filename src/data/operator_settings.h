#pragma once

#include "data/json.h"

namespace nuvaro {

// The operator's own preferences, kept by the service as a JSON text inside the operator record.
struct OperatorSettings {
    int newMessageSound = 9;
    int newMessageFromVisitorSound = 11;
    int newMessageInConversation = 17;
    bool notifWaiting = true;
    bool notifForMe = true;
    QStringList tokens;

    // Never fails: whatever cannot be read keeps its default.
    static OperatorSettings fromText(const QString &text);
    Json toJson() const;
    QString toText() const;

    friend bool operator==(const OperatorSettings &, const OperatorSettings &) = default;
};

} // namespace nuvaro
