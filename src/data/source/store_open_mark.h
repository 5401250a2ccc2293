#pragma once

#include <QString>

namespace nuvaro {

// Tells a start whether the console before it closed the store: the mark is written when the store is
// opened and removed when it is closed. A console that was killed, crashed or lost its power
// leaves it behind, and the next start then reads the whole store before it trusts it. A mark kept on
// purpose asks the same of the next start: damage seen while the console ran.
class StoreOpenMark {
public:
    static constexpr const char *kFileName = "nuvaro.db-open";

    // Writes the mark in `directory`, which holds the store.
    explicit StoreOpenMark(const QString &directory);
    // Removes the mark, unless it is kept for the next start.
    ~StoreOpenMark();
    StoreOpenMark(const StoreOpenMark &) = delete;
    StoreOpenMark &operator=(const StoreOpenMark &) = delete;

    // Whether the last console over the store in `directory` ended without closing it, or asked the next
    // start to read all of it.
    static bool isLeft(const QString &directory);

    // The mark stays after the close: the next start reads the whole store and sets it aside if damaged.
    void keepForNextStart() { m_kept = true; }
    bool isKept() const { return m_kept; }

private:
    QString m_path;
    bool m_kept = false;
};

} // namespace nuvaro
