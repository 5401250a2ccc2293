#pragma once

#include <QString>

class QWidget;

namespace nuvaro {

class AppLocalizations;

// Tells the operator that the local store found at start could not be read, was kept under `copy`, and
// was started afresh; waits for the answer.
void damagedStoreDialog(QWidget *window, const AppLocalizations &texts, const QString &copy);

} // namespace nuvaro
