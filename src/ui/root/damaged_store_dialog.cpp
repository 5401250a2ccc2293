/*
 * Builds the operator's one-button notices about a damaged store or journal and lost writes from
 * localized texts, passing the path of a kept copy through withDamagedCopy first.
 */
#include "ui/root/damaged_store_dialog.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/alert_dialog.h"

#include <QDir>

namespace nuvaro {

// A path reads left to right inside a Persian sentence too: unisolated, its leading "/" went to its end.
QString withDamagedCopy(const QString &message, const QString &copy) {
    // Fills the lowest-numbered place marker; a translation without one would show no path.
    return message.arg(isolateLtr(QDir::toNativeSeparators(copy)));
}

void damagedStoreDialog(QWidget *window, const AppLocalizations &texts, const QString &copy) {
    oneBtnDialog(window, texts.storeDamagedTitle(), withDamagedCopy(texts.storeDamagedMessage(), copy),
                 texts.okButton());
}

void damagedStoreLaterDialog(QWidget *window, const AppLocalizations &texts) {
    oneBtnDialog(window, texts.storeDamagedTitle(), texts.storeDamagedLaterMessage(), texts.okButton());
}

// Shares its title with the store dialogs, so only the message names the journal.
void damagedJournalDialog(QWidget *window, const AppLocalizations &texts, const QString &copy) {
    oneBtnDialog(window, texts.storeDamagedTitle(), withDamagedCopy(texts.storeJournalDamagedMessage(), copy),
                 texts.okButton());
}

// RootWindow::closeEvent calls this at most once, when keepHeldWrites() returns false, before it
// emits quitRequested.
void heldWritesNotKeptDialog(QWidget *window, const AppLocalizations &texts) {
    oneBtnDialog(window, texts.storeHeldNotKeptTitle(), texts.storeHeldNotKeptMessage(), texts.okButton());
}

} // namespace nuvaro
