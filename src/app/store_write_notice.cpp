/*
 * Turns the database's reason for holding writes into a text for the notice, through a listener
 * that is set for exactly this object's lifetime.
 */
#include "app/store_write_notice.h"

#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"

namespace nuvaro {

// The listener captures `notice` and `texts` by reference, so both must outlive this object.
StoreWriteNotice::StoreWriteNotice(SqliteDatabase &database, ConnectionNotice &notice,
                                   const AppLocalizations &texts)
    : m_database(database) {
    // Every failed try says it again, so the notice stays up while the writes wait.
    m_database.setHeldWritesListener(
        [&notice, &texts](HeldReason reason) { notice.say(textFor(reason, texts)); });
}

StoreWriteNotice::~StoreWriteNotice() {
    m_database.setHeldWritesListener(nullptr);
}

QString StoreWriteNotice::textFor(HeldReason reason, const AppLocalizations &texts) {
    switch (reason) {
    case HeldReason::None:
        return texts.storeWritesSaved();
    case HeldReason::Busy:
        return texts.storeBusy();
    case HeldReason::Full:
        return texts.storeFull();
    // Leaves the switch, so the return below also covers a value outside the enumerators.
    case HeldReason::Failed:
        break;
    }
    return texts.storeFailed();
}

} // namespace nuvaro
