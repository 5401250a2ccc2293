/*
 * Reads one article block from JSON and writes it back; reading throws RecordError unless code,
 * type and data are all texts.
 */
#include "data/help_element.h"

namespace nuvaro {

HelpElement HelpElement::fromJson(const Json &object) {
    return {json::requireText(object, "code"), json::requireText(object, "type"),
            json::requireText(object, "data")};
}

Json HelpElement::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["type"] = type;
    object["data"] = data;
    return object;
}

} // namespace nuvaro
