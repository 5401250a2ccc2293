#pragma once

class QWidget;

namespace nuvaro {

class AppLocalizations;

// The help center's question before anything is deleted; true on "Yes, Delete!".
bool confirmHelpDelete(QWidget *parent, const AppLocalizations &texts);

} // namespace nuvaro
