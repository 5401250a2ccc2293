#pragma once

#include "data/json.h"

#include <QString>

namespace nuvaro::test {

// Builds JSON from a readable text in the test itself.
inline Json j(const char *text) {
    return Json::parse(text);
}

inline QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace nuvaro::test

namespace nuvaro::test {

// JSON values are compared through their compact text; QTest cannot print a JSON value.
inline QString d(const Json &value) {
    return json::dump(value);
}

} // namespace nuvaro::test
