/*
 * Reads a message through either of two JSON readers and writes it back. readMessage needs only
 * requireText and optionalText from its argument, so JsonObject wraps the json functions to match
 * FastJsonReader::Object. id, type and data are required; the other members may be absent.
 */
#include "data/message.h"

#include "data/fast_json_reader.h"

namespace nuvaro {
namespace {

// An absent member is written as null and not dropped, and fromJson reads null back as absent.
Json textOrNull(const std::optional<QString> &value) {
    return value ? Json(*value) : Json(nullptr);
}

// The one list of a message's members, for either reader.
template <class Object>
Message readMessage(const Object &object) {
    Message message;
    message.id = object.requireText("id");
    message.type = object.requireText("type");
    message.data = object.requireText("data");
    message.reply = object.optionalText("reply");
    message.from = object.optionalText("from");
    message.time = object.optionalText("time");
    message.visitor = object.optionalText("visitor");
    message.department = object.optionalText("department");
    message.channel = object.optionalText("channel");
    return message;
}

struct JsonObject {
    const Json &object;
    QString requireText(const char *member) const { return json::requireText(object, member); }
    std::optional<QString> optionalText(const char *member) const {
        return json::optionalText(object, member);
    }
};

} // namespace

Message Message::fromJson(const Json &object) {
    return readMessage(JsonObject{object});
}

Message Message::fromJsonUtf8(std::string_view utf8) {
    thread_local FastJsonReader reader;
    const auto root = reader.parse(utf8);
    if (!root) throw RecordError(QStringLiteral("(text)"), QStringLiteral("not JSON"));
    return readMessage(FastJsonReader::Object(*root));
}

Message Message::fromText(const QString &text) {
    return fromJson(json::parse(text));
}

Message &Message::setReplyWhenEmpty() {
    // Only an absent reply becomes "0"; one that is present but empty is kept.
    if (!reply) reply = QStringLiteral("0");
    return *this;
}

// Takes no argument: the type becomes "EDIT" whatever it was.
Message &Message::setType() {
    type = QStringLiteral("EDIT");
    return *this;
}

// The order of these assignments is the member order on the wire, with channel before department;
// reading goes by name, so readMessage may list them differently.
Json Message::toJsonObject() const {
    Json object = Json::object();
    object["id"] = id;
    object["type"] = type;
    object["data"] = data;
    object["reply"] = textOrNull(reply);
    object["from"] = textOrNull(from);
    object["time"] = textOrNull(time);
    object["visitor"] = textOrNull(visitor);
    object["channel"] = textOrNull(channel);
    object["department"] = textOrNull(department);
    return object;
}

QString Message::toJson() const {
    return json::dump(toJsonObject());
}

} // namespace nuvaro
