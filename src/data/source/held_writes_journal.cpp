/*
 * Keeps writes the database could not take at close in one file, and puts them into the database
 * at the next start. At close, keepAtClose tries the database first; failing that, it collects the
 * waiting writes as entries, which save encodes as one segment with its own id, ahead of a hash
 * over the whole. At start, replay reads the file, applies the segments in order within one
 * transaction and removes the file afterwards. The order of entries is kept from the first append
 * to the last apply, because a later write may override an earlier one.
 */
#include "data/source/held_writes_journal.h"

#include "core/log_categories.h"
#include "data/source/box_table.h"
#include "data/source/preference_store.h"
#include "data/source/sqlite_database.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace nuvaro {
namespace {

constexpr quint32 kMagic = 0x4e56484a; // "NVHJ"
// read refuses any other number. A change to the layout that encode writes needs a new value here,
// and journals already on disk are then moved aside instead of replayed.
constexpr quint32 kFormat = 1;
// Pinned, so that encode and read agree on how strings and byte arrays are laid out even when the
// program is built with a later Qt.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
constexpr auto kHash = QCryptographicHash::Sha256;

int hashSize() {
    return QCryptographicHash::hashLength(kHash);
}

} // namespace

HeldWritesJournal::HeldWritesJournal(QString directory)
    : m_path(QDir(directory).filePath(QString::fromLatin1(kFileName))) {}

void HeldWritesJournal::putRecord(const QString &box, qint64 key, int type, const QByteArray &data) {
    m_entries.append({Kind::PutRecord, box, key, type, data});
}

void HeldWritesJournal::removeRecord(const QString &box, qint64 key) {
    // Type and data have no meaning here but are still written: entries of every kind have the
    // same five fields in the file.
    m_entries.append({Kind::RemoveRecord, box, key, 0, {}});
}

void HeldWritesJournal::clearBox(const QString &box) {
    m_entries.append({Kind::ClearBox, box, 0, 0, {}});
}

void HeldWritesJournal::setText(const QString &key, const QString &value) {
    m_entries.append({Kind::SetText, key, 0, 0, value.toUtf8()});
}

void HeldWritesJournal::setBool(const QString &key, bool value) {
    // apply compares with "1", so these two spellings must stay as they are.
    m_entries.append({Kind::SetBool, key, 0, 0, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0")});
}

void HeldWritesJournal::removePreference(const QString &key) {
    m_entries.append({Kind::RemovePreference, key, 0, 0, {}});
}

bool HeldWritesJournal::save() {
    Contents contents;
    // The commit below replaces whatever is at this path, so an earlier journal is either carried
    // into contents or renamed first. If neither works, save stops and leaves it alone.
    if (QFile::exists(m_path)) {
        // Another run's writes that never reached the store go first; one that cannot be read is kept aside.
        if (std::optional<Contents> earlier = read(m_path))
            contents = std::move(*earlier);
        else if (moveAside(m_path, QDateTime::currentDateTime()).isEmpty())
            return false;
    }
    // The new segment goes last, so its writes win over earlier ones to the same key. Each save
    // makes a new id: saving the same object twice would have its entries applied twice.
    contents.append({QUuid::createUuid().toByteArray(QUuid::WithoutBraces), m_entries});
    const QByteArray bytes = encode(contents);
    // QSaveFile writes to a temporary file and renames it at commit, so an earlier journal stays
    // intact until the new one is complete.
    QSaveFile file(m_path);
    // The data directory is the operator's alone; the file is too, before anything is in it.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool HeldWritesJournal::keepAtClose(SqliteDatabase &database, const QString &directory) {
    if (database.commitGroup(kCloseWaitMs)) return true;
    HeldWritesJournal journal(directory);
    database.journalHeld(journal);
    if (!journal.save()) {
        qCWarning(lcStore).noquote() << "store: the writes that wait cannot be kept in" << journal.path();
        return false;
    }
    qCInfo(lcStore).noquote() << "store: the writes that wait are kept in" << journal.path()
                              << "for the next start";
    // Only after the file is committed may the group be dropped. When save fails, the function has
    // returned above with the group still held by the database.
    database.abandonGroup();
    return true;
}

HeldWritesJournal::Replayed HeldWritesJournal::replay(SqliteDatabase &database, const QString &directory,
                                                      const QDateTime &now) {
    const QString path = QDir(directory).filePath(QString::fromLatin1(kFileName));
    if (!QFile::exists(path)) return {};
    const std::optional<Contents> contents = read(path);
    if (!contents) {
        const QString aside = moveAside(path, now);
        // The file is still at its path, and the exception tells the caller so; a plain result of
        // 0 writes would look like a start without a journal.
        if (aside.isEmpty()) throw StoreError(("the journal " + path + " cannot be read nor moved aside").toStdString());
        qCWarning(lcStore).noquote() << "store: the journal of held writes cannot be read; kept at" << aside;
        return {0, aside};
    }
    int writes = 0;
    // The writes and their segment's id belong to one transaction. With separate commits, a stop
    // between them could lose a segment's writes or apply them a second time.
    database.transaction([&] {
        database.execute("CREATE TABLE IF NOT EXISTS replayed_journals (id TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID");
        for (const Segment &segment : *contents)
            writes += applyOnce(database, segment);
    });
    // The file is removed only after the transaction has returned; removing it earlier would lose
    // the writes if the commit failed.
    qCInfo(lcStore).noquote() << "store:" << writes << "writes kept at the last close are in the store";
    // One that stays is harmless: its writes are known as written, and are not written again.
    if (!QFile::remove(path))
        qCWarning(lcStore).noquote() << "store: the replayed journal" << path << "cannot be removed";
    return {writes, {}};
}

// Returns what this call wrote, which replay adds up. With segments of 3 and 5 entries and the
// first id already stored, the calls give 0 and 5, and replay reports 5.
int HeldWritesJournal::applyOnce(SqliteDatabase &database, const Segment &segment) {
    auto seen = database.prepare("SELECT 1 FROM replayed_journals WHERE id = ?1");
    if (seen->bindText(1, segment.id).step()) return 0; // written at a start that ended before the file went
    apply(database, segment.entries);
    database.prepare("INSERT INTO replayed_journals (id) VALUES (?1)")->bindText(1, segment.id).run();
    return static_cast<int>(segment.entries.size());
}

void HeldWritesJournal::apply(SqliteDatabase &database, const QList<Entry> &entries) {
    BoxTable table(database);
    PreferenceStore preferences(database);
    // Order decides the result: put key 7, clear the box, put key 8 must leave only key 8.
    for (const Entry &entry : entries) {
        switch (entry.kind) {
        case Kind::PutRecord:
            table.put(entry.name, entry.key, entry.type, entry.data);
            break;
        case Kind::RemoveRecord:
            table.remove(entry.name, entry.key);
            break;
        case Kind::ClearBox:
            table.clear(entry.name);
            break;
        case Kind::SetText:
            preferences.setString(entry.name, QString::fromUtf8(entry.data));
            break;
        case Kind::SetBool:
            preferences.setBool(entry.name, entry.data == "1");
            break;
        case Kind::RemovePreference:
            preferences.remove(entry.name);
            break;
        }
    }
}

// Writes three 32-bit numbers, then for each segment its id, an entry count and the entries, and
// last the hash over all of that. read takes the fields in the same order and widths (kind 8 bits,
// key 64, type 32), so the two must change together.
QByteArray HeldWritesJournal::encode(const Contents &contents) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kFormat << quint32(contents.size());
    for (const Segment &segment : contents) {
        out << segment.id << quint32(segment.entries.size());
        for (const Entry &entry : segment.entries)
            out << quint8(entry.kind) << entry.name << entry.key << entry.type << entry.data;
    }
    return body + QCryptographicHash::hash(body, kHash);
}

// Whole and as written, or nothing: a file cut short or changed in any byte fails its hash.
std::optional<HeldWritesJournal::Contents> HeldWritesJournal::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray all = file.readAll();
    // Without this many bytes there is no hash to split off; an empty file ends here too.
    if (all.size() < hashSize()) return std::nullopt;
    const QByteArray body = all.chopped(hashSize());
    if (QCryptographicHash::hash(body, kHash) != all.right(hashSize())) return std::nullopt;
    QDataStream in(body);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, format = 0, segments = 0;
    in >> magic >> format >> segments;
    if (magic != kMagic || format != kFormat) return std::nullopt;
    Contents contents;
    // The status check ends the loop at the first failed read, so a count larger than the data
    // cannot keep it running.
    for (quint32 s = 0; s < segments && in.status() == QDataStream::Ok; ++s) {
        Segment segment;
        quint32 count = 0;
        in >> segment.id >> count;
        if (segment.id.isEmpty()) return std::nullopt;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            quint8 kind = 0;
            Entry entry{Kind::PutRecord, {}, 0, 0, {}};
            in >> kind >> entry.name >> entry.key >> entry.type >> entry.data;
            // Checked before the cast, because the switch in apply has no default and would skip
            // an unknown kind silently. 1 to 6 pass; 0 and 7 make the whole file unreadable.
            if (kind < quint8(Kind::PutRecord) || kind > quint8(Kind::RemovePreference)) return std::nullopt;
            entry.kind = Kind(kind);
            segment.entries.append(std::move(entry));
        }
        contents.append(std::move(segment));
    }
    // Bytes left over mean that the counts and the content disagree, so nothing is returned, not
    // even the segments that did read.
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    return contents;
}

// Finds a free name by counting from 2: a second damaged file within the same second gets "-2", a
// third "-3". An empty result means the rename failed, and both callers stop on it.
QString HeldWritesJournal::moveAside(const QString &path, const QDateTime &now) {
    const QString stem = path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace nuvaro
