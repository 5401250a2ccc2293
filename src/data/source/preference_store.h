#pragma once

#include "data/source/sqlite_database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

namespace nuvaro {

// Named texts and booleans. Reads come from memory; every write is committed before it returns, except
// inside a group of the database, whose commit writes them (see SqliteDatabase::groupUntilIdle).
class PreferenceStore : private HeldWrites {
public:
    explicit PreferenceStore(SqliteDatabase &database);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore &) = delete;
    PreferenceStore &operator=(const PreferenceStore &) = delete;

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }

    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void remove(const QString &key);

private:
    void change(const QString &key, std::optional<QVariant> value);
    void write(const QString &key, const QVariant &value);
    void writeHeld() override;
    void journalHeld(HeldWritesJournal &journal) override;
    void heldWritten() override { m_heldKeys.clear(); }

    SqliteDatabase &m_database;
    QHash<QString, QVariant> m_values;
    std::unique_ptr<SqliteStatement> m_upsert;
    std::unique_ptr<SqliteStatement> m_delete;
    QSet<QString> m_heldKeys; // written as they are in memory (or removed) when the group commits
};

} // namespace nuvaro
