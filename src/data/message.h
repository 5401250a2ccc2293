#pragma once

#include "data/json.h"

#include <optional>

namespace nuvaro {

// One chat message. "EDIT" and "DELETE" messages change an earlier message rather than show one.
struct Message {
    QString id; // "" until the service has stored it
    QString type;
    QString data;
    std::optional<QString> reply; // "0" for none; for "EDIT" the edited message's id
    std::optional<QString> from;
    std::optional<QString> time;
    std::optional<QString> visitor;
    std::optional<QString> department;
    std::optional<QString> channel;   // not kept in the local store
    std::optional<QString> draftFrom; // only on a draft shown while it is being sent

    static Message fromJson(const Json &object);
    // The same from a stream payload, read with the stream's fast reader.
    static Message fromJsonUtf8(std::string_view utf8);
    static Message fromText(const QString &text);

    Message &setReplyWhenEmpty();
    Message &setType();
    Json toJsonObject() const;
    QString toJson() const;

    friend bool operator==(const Message &, const Message &) = default;
};

} // namespace nuvaro
