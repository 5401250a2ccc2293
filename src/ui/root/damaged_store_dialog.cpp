#include "ui/root/damaged_store_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/alert_dialog.h"

#include <QDir>

namespace nuvaro {

void damagedStoreDialog(QWidget *window, const AppLocalizations &texts, const QString &copy) {
    oneBtnDialog(window, texts.storeDamagedTitle(), texts.storeDamagedMessage().arg(QDir::toNativeSeparators(copy)),
                 texts.okButton());
}

void damagedJournalDialog(QWidget *window, const AppLocalizations &texts, const QString &copy) {
    oneBtnDialog(window, texts.storeDamagedTitle(),
                 texts.storeJournalDamagedMessage().arg(QDir::toNativeSeparators(copy)), texts.okButton());
}

void heldWritesNotKeptDialog(QWidget *window, const AppLocalizations &texts) {
    oneBtnDialog(window, texts.storeHeldNotKeptTitle(), texts.storeHeldNotKeptMessage(), texts.okButton());
}

} // namespace nuvaro
