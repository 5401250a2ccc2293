#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

// The words typed into the search of the whole message history; every change searches again.
struct HistorySearchQueryChanged {
    QString text;
};

using HistorySearchEvent = std::variant<HistorySearchQueryChanged>;

} // namespace nuvaro
