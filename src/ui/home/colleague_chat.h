#pragma once

#include "data/di.h"
#include "data/operator.h"
#include "data/visitor.h"

#include <optional>

namespace nuvaro {

// A chat with a fellow operator stands in the inbox as a visitor record that is never stored, whose
// visitor fields hold the filler "NaN": nothing that reads them may show them.
bool isColleagueChat(const Visitor &chat);
// The value, or "" for the filler.
QString withoutFiller(const QString &value);

// The name to title a chat with: the visitor's name or else its address; for a colleague, the name or else
// the mail, and "" when neither is known.
QString chatPartyName(const Visitor &chat);

// The record that stands for the chat with a partner operator: "NaN" for every visitor field, the
// partner's name and mail when the partner is known.
Visitor makeColleagueChat(const QString &partnerAu, const QString &ownAu,
                          const std::optional<Operator> &partner);

// The partner operator a colleague chat is with, among the operator's partners.
std::optional<Operator> colleagueOf(const Visitor &chat, const QList<Di> &partners, const QString &ownAu);

} // namespace nuvaro
