#pragma once

#include "data/source/sqlite_database.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace nuvaro {

// Named texts and booleans. Reads come from memory; every write is committed before it returns.
class PreferenceStore {
public:
    explicit PreferenceStore(SqliteDatabase &database);

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }

    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void remove(const QString &key);

private:
    void write(const QString &key, int kind, const QString &value);

    SqliteDatabase &m_database;
    QHash<QString, QVariant> m_values;
    std::unique_ptr<SqliteStatement> m_upsert;
    std::unique_ptr<SqliteStatement> m_delete;
};

} // namespace nuvaro
