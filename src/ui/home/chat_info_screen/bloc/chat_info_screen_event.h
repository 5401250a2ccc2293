#pragma once

#include "data/visitor.h"

#include <variant>

namespace nuvaro {

struct ChatInfoScreenPageInitial {
    Visitor visitor;
};
// The visits, the place of the visitor's address and the visitor's rating of this operator.
struct ChatInfoScreenLoadStatics {
    QString opAu;
};
struct ChatInfoScreenUpdateVisitorData {
    QString name;
    QString phone;
    QString mail;
};
struct ChatInfoScreenNewTag {
    QString tag;
};
struct ChatInfoScreenDeleteTag {
    QString tag;
};

using ChatInfoScreenEvent =
    std::variant<ChatInfoScreenPageInitial, ChatInfoScreenLoadStatics, ChatInfoScreenUpdateVisitorData,
                 ChatInfoScreenNewTag, ChatInfoScreenDeleteTag>;

} // namespace nuvaro
