#include "data/source/store_recovery.h"

#include "core/log_categories.h"
#include "data/source/box_store.h"
#include "data/source/preference_store.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <vector>

namespace nuvaro {
namespace {

struct PreferenceRow {
    QString key;
    bool isBool = false;
    QString value;
};

constexpr int kBoolKind = 1;

// The session and the switches of the installation, without which the operator would have to sign in again
// or would find the console changed. Sync marks are left behind on purpose: they describe what the old
// store held, and the fresh one holds none of it.
QSet<QString> sessionKeys(const QString &mode) {
    return {QStringLiteral("mode"),          mode + QStringLiteral("AU"),     mode + QStringLiteral("myAu"),
            mode + QStringLiteral("BrowserId"), mode + QStringLiteral("firstStep"), QStringLiteral("darkMode"),
            QStringLiteral("status"),        QStringLiteral("myToken"),       QStringLiteral("needToSet"),
            QStringLiteral("darkModeChosen"), QStringLiteral("spellCheck"), QStringLiteral("closeToTray"),
            QStringLiteral("waitingReminder"), QStringLiteral("waitingReminderSeconds"),
            QStringLiteral("windowGeometry"), QStringLiteral("windowMaximized")};
}

// Whatever session rows of the damaged file can still be read; a read that fails midway keeps those before.
std::vector<PreferenceRow> readSession(const QString &file) {
    std::vector<PreferenceRow> rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    // A file cut short says in its header that it is longer than it is, and SQLite then refuses to read any
    // of it; this lets it read the pages that are there. The connection is read-only: nothing is written.
    sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto text = [statement](int column) {
                return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                         sqlite3_column_bytes(statement, column));
            };
            rows.push_back({text(0), sqlite3_column_int(statement, 1) == kBoolKind, text(2)});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QString mode = QStringLiteral("op");
    for (const PreferenceRow &row : rows) {
        if (row.key == QStringLiteral("mode") && !row.isBool) mode = row.value;
    }
    const QSet<QString> kept = sessionKeys(mode);
    std::erase_if(rows, [&kept](const PreferenceRow &row) { return !kept.contains(row.key); });
    return rows;
}

void restoreSession(SqliteDatabase &database, const std::vector<PreferenceRow> &rows) {
    PreferenceStore preferences(database);
    for (const PreferenceRow &row : rows) {
        if (row.isBool)
            preferences.setBool(row.key, row.value == QStringLiteral("1"));
        else
            preferences.setString(row.key, row.value);
    }
}

} // namespace

StoreRecovery::Opened StoreRecovery::open(const QString &directory,
                                          const std::function<void(BoxStore &)> &layouts, Check check,
                                          const QDateTime &now) {
    const bool full = check == Check::Always || StoreOpenMark::isLeft(directory);
    QString damage;
    try {
        auto database = std::make_unique<SqliteDatabase>(directory);
        if (full) checkSound(*database, layouts);
        return {std::move(database), QString(), full, std::make_unique<StoreOpenMark>(directory)};
    } catch (const StoreDamaged &error) {
        damage = QString::fromUtf8(error.what());
    }
    const QString file = QDir(directory).filePath(QString::fromLatin1(SqliteDatabase::kFileName));
    const std::vector<PreferenceRow> session = readSession(file);
    const QString aside = moveAside(file, now);
    qCWarning(lcStore).noquote() << "store: damaged (" + damage + "); moved to" << aside
                                 << "and started afresh";
    auto fresh = std::make_unique<SqliteDatabase>(directory);
    restoreSession(*fresh, session);
    return {std::move(fresh), aside, true, std::make_unique<StoreOpenMark>(directory)};
}

void StoreRecovery::checkSound(SqliteDatabase &database, const std::function<void(BoxStore &)> &layouts) {
    {
        auto check = database.prepare("PRAGMA quick_check");
        const QString verdict = check->step() ? check->text(0) : QString();
        if (verdict != QStringLiteral("ok")) throw StoreDamaged(("the store's pages: " + verdict).toStdString());
    }
    PreferenceStore preferences(database); // reads every preference
    BoxStore boxes(database);
    layouts(boxes);
    boxes.checkEveryRecord();
}

QString StoreRecovery::moveAside(const QString &file, const QDateTime &now) {
    const QString stem = file + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFile::exists(aside) || QFile::exists(aside + QStringLiteral("-wal")); ++n)
        aside = stem + u'-' + QString::number(n);
    if (!QFile::rename(file, aside))
        throw StoreError(("the damaged store cannot be moved aside to " + aside).toStdString());
    // The log belongs to the damaged file and goes with it; the shared-memory index is rebuilt by SQLite.
    const QString log = file + QStringLiteral("-wal");
    if (QFile::exists(log)) QFile::rename(log, aside + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    return aside;
}

} // namespace nuvaro
