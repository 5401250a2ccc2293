/*
 * Maps a stored answer to and from JSON, as an object or as text.
 */
#include "data/quick_reply.h"

namespace nuvaro {

QuickReply QuickReply::fromJson(const Json &object) {
    // The values fill the struct by position, so their order must follow the declaration: id,
    // title, content.
    return {json::requireText(object, "id"), json::requireText(object, "title"),
            json::requireText(object, "content")};
}

QuickReply QuickReply::fromText(const QString &text) {
    return fromJson(json::parse(text));
}

Json QuickReply::toJsonObject() const {
    Json object = Json::object();
    object["id"] = id;
    object["title"] = title;
    object["content"] = content;
    return object;
}

QString QuickReply::toJson() const {
    return json::dump(toJsonObject());
}

} // namespace nuvaro
