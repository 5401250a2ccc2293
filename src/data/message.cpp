#include "data/message.h"

namespace nuvaro {
namespace {

Json textOrNull(const std::optional<QString> &value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

Message Message::fromJson(const Json &object) {
    Message message;
    message.id = json::requireText(object, "id");
    message.type = json::requireText(object, "type");
    message.data = json::requireText(object, "data");
    message.reply = json::optionalText(object, "reply");
    message.from = json::optionalText(object, "from");
    message.time = json::optionalText(object, "time");
    message.visitor = json::optionalText(object, "visitor");
    message.department = json::optionalText(object, "department");
    message.channel = json::optionalText(object, "channel");
    return message;
}

Message Message::fromText(const QString &text) {
    return fromJson(json::parse(text));
}

Message &Message::setReplyWhenEmpty() {
    if (!reply) reply = QStringLiteral("0");
    return *this;
}

Message &Message::setType() {
    type = QStringLiteral("EDIT");
    return *this;
}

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
