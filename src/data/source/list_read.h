#pragma once

#include <QList>
#include <QString>

#include <stdexcept>
#include <utility>

namespace nuvaro {

// What reading a list the service keeps in a file gave. A list that was read, or a file with nothing in
// it (nothing stored yet), hold the list; a failed read (no answer, an HTTP error, a body that is not
// JSON, an item that does not read) holds nothing and tells nothing about what the service holds, so
// nothing may be built on it. A read that never happened counts as failed.
//
// It reads like an optional list, so that code that only wants the articles of whatever read can take
// `value_or`.
template <class T>
class ListRead {
public:
    enum class Outcome { Read, NothingStored, Failed };

    ListRead() = default;
    static ListRead read(QList<T> items) { return ListRead(Outcome::Read, std::move(items), QString()); }
    static ListRead nothingStored() { return ListRead(Outcome::NothingStored, {}, QString()); }
    static ListRead failed(QString why) { return ListRead(Outcome::Failed, {}, std::move(why)); }

    Outcome outcome() const { return m_outcome; }
    bool failed() const { return m_outcome == Outcome::Failed; }
    explicit operator bool() const { return !failed(); }
    // What went wrong, for the developer log and the connection notice; empty unless failed.
    const QString &why() const { return m_why; }
    std::runtime_error error() const { return std::runtime_error(m_why.toStdString()); }

    // The list; empty when nothing is stored or the read failed.
    const QList<T> &items() const & { return m_items; }
    QList<T> &operator*() & { return m_items; }
    const QList<T> &operator*() const & { return m_items; }
    const QList<T> *operator->() const { return &m_items; }
    QList<T> value_or(QList<T> fallback) const { return failed() ? std::move(fallback) : m_items; }

private:
    ListRead(Outcome outcome, QList<T> items, QString why)
        : m_outcome(outcome)
        , m_items(std::move(items))
        , m_why(std::move(why)) {}

    Outcome m_outcome = Outcome::Failed;
    QList<T> m_items;
    QString m_why = QStringLiteral("not read");
};

} // namespace nuvaro
