#pragma once

#include "data/json.h"

namespace nuvaro::analytics_fields {

// The statistics records are strict: a text must be a JSON text and a count a JSON integer, or the whole
// answer is refused as if the request had failed.
qint64 strictInteger(const Json &object, const char *member);

} // namespace nuvaro::analytics_fields
