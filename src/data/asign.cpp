/*
 * Reads and writes an assignment rule under the same four keys; fromJson fills the fields by
 * position, so its order must match the struct's.
 */
#include "data/asign.h"

namespace nuvaro {

Asign Asign::fromJson(const Json &object) {
    return {json::requireText(object, "code"), json::requireText(object, "tag"),
            json::requireText(object, "value"), json::requireTextList(object, "operators")};
}

Json Asign::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["tag"] = tag;
    object["value"] = value;
    object["operators"] = json::textArray(operators);
    return object;
}

} // namespace nuvaro
