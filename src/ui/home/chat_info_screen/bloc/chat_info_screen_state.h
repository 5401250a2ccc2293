#pragma once

#include "data/visit.h"
#include "data/visitor.h"

#include <QMap>

#include <optional>
#include <variant>

namespace nuvaro {

struct ChatInfoScreenInitial {};

struct ChatInfoScreenLoad {
    Visitor visitor;
    std::optional<QMap<QString, QString>> ipInformation; // "country", "regionName", "city", ...
    std::optional<QList<Visit>> visits;
    std::optional<QString> rate;
    // The work that is running, and what the service did not do, so that no busy look outlasts its request.
    bool staticsLoading = false;
    bool staticsFailed = false;
    bool saving = false;
    bool saveFailed = false;
    // Grows by one each time a tag list was not stored and the stored one came back.
    int tagsRefused = 0;

    friend bool operator==(const ChatInfoScreenLoad &, const ChatInfoScreenLoad &) = default;
};

using ChatInfoScreenState = std::variant<ChatInfoScreenInitial, ChatInfoScreenLoad>;

} // namespace nuvaro
