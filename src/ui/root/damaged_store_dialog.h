#pragma once

#include <QString>

class QWidget;

namespace nuvaro {

class AppLocalizations;

// The damaged-store or damaged-journal message with the place of the kept copy filled in.
QString withDamagedCopy(const QString &message, const QString &copy);

// Tells the operator that the local store found at start could not be read, was kept under `copy`, and
// was started afresh; waits for the answer.
void damagedStoreDialog(QWidget *window, const AppLocalizations &texts, const QString &copy);
// Tells the operator that the store in use was found damaged while the console ran: it is set aside and
// started afresh at the next start. Waits for the answer.
void damagedStoreLaterDialog(QWidget *window, const AppLocalizations &texts);
// The same for the journal of the writes kept at the last close: it could not be read and was kept at `copy`.
void damagedJournalDialog(QWidget *window, const AppLocalizations &texts, const QString &copy);
// Tells the operator, before the window goes, that the writes the store could not take are lost: neither
// the store nor the journal took them.
void heldWritesNotKeptDialog(QWidget *window, const AppLocalizations &texts);

} // namespace nuvaro
