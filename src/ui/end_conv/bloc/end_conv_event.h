/*
 * The two requests of the closing-message screen: load, or store flag and text together.
 */
#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct EndConvLoadRequest {};
struct EndConvSet {
    bool flag = false;
    QString text;
};

using EndConvEvent = std::variant<EndConvLoadRequest, EndConvSet>;

} // namespace nuvaro
