#pragma once

#include "data/m_field.h"

namespace nuvaro {

class AppLocalizations;

// What a form's field list shows for a field: its title, a star when it must be filled, and what the
// answer is saved as in brackets ("Email * (Mail)"). A field saved as nothing, or as something this
// console does not know, shows no bracket.
QString fieldRowLabel(const MField &field, const AppLocalizations &texts);

// The name of what an answer is saved as ("Visitor Name", "Mail", "Phone"); empty for nothing.
QString fieldKindLabel(int kind, const AppLocalizations &texts);

} // namespace nuvaro
