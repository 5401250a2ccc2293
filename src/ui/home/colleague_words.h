#pragma once

#include "ui/home/bloc/colleague_activity.h"

#include <QString>

namespace nuvaro {

class AppLocalizations;

// How the inbox says what fellow operators do in a conversation. Names are operators' own writing: each is
// isolated, so that a Latin name in a Persian line (or the other way round) keeps the line's order.
namespace colleague_words {

using Colleagues = QList<ColleagueActivity::Colleague>;

// "Sara is typing…" while someone types, else "Sara is viewing"; "" when nobody has it open.
QString presenceLine(const AppLocalizations &texts, const Colleagues &viewing, const Colleagues &typing);
// The line above the reply field while someone types in the conversation; "" when nobody does.
QString typingWarning(const AppLocalizations &texts, const Colleagues &typing);
// The letter on the face of the first colleague, "" when they have no name.
QString initialOf(const Colleagues &viewing);

} // namespace colleague_words

} // namespace nuvaro
