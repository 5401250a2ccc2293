#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvaro {

class SqliteDatabase;

// The writes that waited in memory for the store when the console closed (another program held its lock,
// the disk was full), kept in a small file beside the store and written into it at the next start, before
// anything reads it. The file holds the same records and preferences the store would have held, no more,
// and is private to the operator as the store is.
class HeldWritesJournal {
public:
    static constexpr const char *kFileName = "held-writes.journal";
    // How long the close waits for the store to take the writes before it keeps them here instead.
    static constexpr int kCloseWaitMs = 250;

    explicit HeldWritesJournal(QString directory);

    // What a holder of writes hands over, in the order the store would take it.
    void putRecord(const QString &box, qint64 key, int type, const QByteArray &data);
    void removeRecord(const QString &box, qint64 key);
    void clearBox(const QString &box);
    void setText(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void removePreference(const QString &key);
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QString &path() const { return m_path; }

    // Writes the file in one step (it is whole or not there), after the writes of a journal that is there
    // already and was never replayed. False when it cannot be written.
    bool save();

    // At close: the open group of writes goes into the store if it takes it within kCloseWaitMs, and into
    // the journal otherwise; then nothing is left waiting. False when neither could take them.
    static bool keepAtClose(SqliteDatabase &database, const QString &directory);

    struct Replayed {
        int writes = 0;      // taken into the store now (none of a journal replayed once already)
        QString damagedCopy; // where a journal that could not be read was put; empty otherwise
    };
    // At start, before anything reads the store: writes the journal into it in one transaction, then
    // removes the file. Writes replayed once already (the removal did not happen) are not written again.
    // One that cannot be read is renamed aside, never replayed in part. Throws StoreError when the store
    // cannot take it now: the file stays for the next start.
    static Replayed replay(SqliteDatabase &database, const QString &directory,
                           const QDateTime &now = QDateTime::currentDateTime());

private:
    enum class Kind : quint8 { PutRecord = 1, RemoveRecord, ClearBox, SetText, SetBool, RemovePreference };
    struct Entry {
        Kind kind;
        QString name; // the box, or the preference's key
        qint64 key = 0;
        qint32 type = 0;
        QByteArray data; // the encoded record, or the preference's value
    };
    // The writes of one close. A file holds more than one when a close finds the journal of another run
    // there that no start has replayed.
    struct Segment {
        QByteArray id; // tells a replay that already happened from one that did not
        QList<Entry> entries;
    };
    using Contents = QList<Segment>;

    static std::optional<Contents> read(const QString &path);
    static QByteArray encode(const Contents &contents);
    // The segment's writes, unless they were written once already; how many were written.
    static int applyOnce(SqliteDatabase &database, const Segment &segment);
    static void apply(SqliteDatabase &database, const QList<Entry> &entries);
    static QString moveAside(const QString &path, const QDateTime &now);

    QString m_path;
    QList<Entry> m_entries;
};

} // namespace nuvaro
