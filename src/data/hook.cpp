/*
 * Turns an automation rule into JSON and back, leaving its conditions to Condition and carrying
 * its boolean as a text flag.
 */
#include "data/hook.h"

namespace nuvaro {

Hook Hook::fromJson(const Json &object) {
    // A missing "o" reads as false, while "t", "m" and "c" must be present.
    return {json::requireText(object, "t"), json::requireText(object, "m"), json::flag(object, "o"),
            Condition::listFromJson(json::requireArray(object, "c"))};
}

Json Hook::toJson() const {
    Json object = Json::object();
    object["t"] = t;
    object["m"] = m;
    object["o"] = json::flagText(o);
    object["c"] = Condition::listToJson(c);
    return object;
}

Json Hook::listToJson(const QList<Hook> &hooks) {
    Json array = Json::array();
    for (const Hook &hook : hooks)
        array.push_back(hook.toJson());
    return array;
}

} // namespace nuvaro
