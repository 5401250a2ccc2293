/*
 * Keeps the preferences table in memory: the constructor loads every row, reads are answered from
 * m_values, and changes go through change(). Outside a group a change reaches the table at once;
 * while the database is grouping, only its key is noted, and writeHeld or journalHeld later takes
 * the value from memory.
 */
#include "data/source/preference_store.h"

#include "data/source/held_writes_journal.h"

namespace nuvaro {
namespace {

// These numbers are stored in the kind column, so changing them would make existing rows load as
// the wrong type.
constexpr int kText = 0;
constexpr int kBool = 1;

} // namespace

PreferenceStore::PreferenceStore(SqliteDatabase &database)
    : m_database(database) {
    m_database.execute("CREATE TABLE IF NOT EXISTS preferences ("
                       " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT NOT NULL)");
    auto all = m_database.prepare("SELECT key, kind, value FROM preferences");
    while (all->step()) {
        const QString value = all->text(2);
        // Only the exact text "1" loads as true, and a kind other than kBool loads as text.
        m_values.insert(all->text(0), all->integer(1) == kBool ? QVariant(value == QStringLiteral("1")) : QVariant(value));
    }
    // The kind is replaced along with the value, so a key can change from text to bool.
    m_upsert = m_database.prepare("INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
                                  " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    m_delete = m_database.prepare("DELETE FROM preferences WHERE key = ?1");
}

std::optional<QString> PreferenceStore::getString(const QString &key) const {
    const auto found = m_values.constFind(key);
    // A value of the other type counts as absent: after setBool, getString on that key gives none.
    if (found == m_values.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || found->typeId() != QMetaType::Bool)
        return std::nullopt;
    return found->toBool();
}

PreferenceStore::~PreferenceStore() {
    // What waits for the group's commit is written before this store goes, if the store can take it.
    if (!m_heldKeys.isEmpty()) m_database.commitGroup();
    // The database may still hold this store's pointer from holdUntilCommit, which must not
    // outlive it.
    m_database.forgetHeld(this);
}

void PreferenceStore::setString(const QString &key, const QString &value) {
    change(key, QVariant(value));
}

void PreferenceStore::setBool(const QString &key, bool value) {
    change(key, QVariant(value));
}

void PreferenceStore::remove(const QString &key) {
    change(key, std::nullopt);
}

void PreferenceStore::change(const QString &key, std::optional<QVariant> value) {
    if (m_database.isGrouping()) {
        // Registers with the database on the first held key only; later keys join the same set.
        if (m_heldKeys.isEmpty()) m_database.holdUntilCommit(this);
        m_heldKeys.insert(key);
    } else if (value) {
        // The table is written before m_values changes, so if the statement throws, memory keeps
        // the old value.
        write(key, *value);
    } else {
        m_delete->bind(1, key).run();
    }
    if (value)
        m_values.insert(key, std::move(*value));
    else
        m_values.remove(key);
}

void PreferenceStore::write(const QString &key, const QVariant &value) {
    const bool isBool = value.typeId() == QMetaType::Bool;
    const QString text = isBool ? (value.toBool() ? QStringLiteral("1") : QStringLiteral("0")) : value.toString();
    m_upsert->bind(1, key).bind(2, qint64(isBool ? kBool : kText)).bind(3, text).run();
}

void PreferenceStore::writeHeld() {
    // Only keys are held, so a key set three times in a group is written once, with its last
    // value. A key missing from m_values was removed, and its row is deleted.
    for (const QString &key : std::as_const(m_heldKeys)) {
        const auto value = m_values.constFind(key);
        if (value != m_values.constEnd())
            write(key, *value);
        else
            m_delete->bind(1, key).run();
    }
}

// Hands the held changes to the journal by the same rule as writeHeld, without touching the table.
void PreferenceStore::journalHeld(HeldWritesJournal &journal) {
    for (const QString &key : std::as_const(m_heldKeys)) {
        const auto value = m_values.constFind(key);
        if (value == m_values.constEnd())
            journal.removePreference(key);
        else if (value->typeId() == QMetaType::Bool)
            journal.setBool(key, value->toBool());
        else
            journal.setText(key, value->toString());
    }
}

} // namespace nuvaro
