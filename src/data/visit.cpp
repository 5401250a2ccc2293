/*
 * Builds a page view from its JSON object.
 */
#include "data/visit.h"

namespace nuvaro {

Visit Visit::fromJson(const Json &object) {
    // The id is required in the input, but its value is not kept.
    json::requireText(object, "id");
    return {json::requireText(object, "page"), json::requireText(object, "time")};
}

} // namespace nuvaro
