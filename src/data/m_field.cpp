/*
 * Reads and writes a form field; as stays the text received, and only asValue interprets it.
 */
#include "data/m_field.h"

#include "core/integer_text.h"

namespace nuvaro {

MField MField::fromJson(const Json &object) {
    return {json::requireText(object, "title"), json::requireText(object, "as"),
            json::flag(object, "required")};
}

Json MField::toJson() const {
    Json object = Json::object();
    object["title"] = title;
    object["as"] = as;
    object["required"] = json::flagText(required);
    return object;
}

int MField::asValue() const {
    const auto value = parseInteger(as);
    // The range is checked before narrowing to int: "2" gives 2, "7" gives -1.
    return value && *value >= -1 && *value <= 3 ? static_cast<int>(*value) : -1;
}

} // namespace nuvaro
