/*
 * Holds the rows of a list and turns each new full list into inserts, updates and removals for the
 * attached view. update() walks the shown rows and the new ones side by side and matches them by
 * key. A row that leaves with animation is only stamped with its leaving time and stays stored
 * until dropFadedRows() erases it, so fading rows sit among the current ones. animationStarted
 * sets the view's timer going, which then calls dropFadedRows() and animating() until no fade is
 * left.
 */
#include "ui/home/chat_screen/chat_message_model.h"

#include "core/jalali_date.h"

#include <QHash>
#include <QSet>

namespace nuvaro {

ChatMessageModel::ChatMessageModel(QObject *parent)
    : QAbstractListModel(parent) {
    // Birth and leaving stamps are read from this clock. clock() adds one to the elapsed time, so
    // a stamp is at least 1 and 0 is free to mean no fade.
    m_clock.start();
}

int ChatMessageModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ChatRow &shown = row(index.row());
    switch (role) {
    case KeyRole:
        return shown.key;
    case TypeRole:
        return shown.message.type;
    case Qt::DisplayRole:
        return shown.message.data;
    case Qt::AccessibleTextRole:
        return shown.kind == ChatRow::Kind::Label || shown.spoken.isEmpty() ? shown.message.data
                                                                            : shown.spoken;
    case Qt::ToolTipRole:
        if (shown.kind == ChatRow::Kind::Label) return {};
        return timeStringToPersianDateString(shown.message.time.value_or(QString()));
    default:
        return {};
    }
}

int ChatMessageModel::rowOf(const QString &key) const {
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        // A row fading out can share its key with a newer row that came back, so leaving rows are
        // passed over.
        if (m_rows[at].key == key && m_rows[at].leftAt == 0) return static_cast<int>(at);
    }
    return -1;
}

void ChatMessageModel::clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// `at` walks the shown rows and `next` the new ones. Shown A, B, C and new B, C, A: A meets B,
// which is shown further down, so A is removed; B and C match, and A is inserted at the end.
void ChatMessageModel::update(std::vector<ChatRow> rows, bool animate) {
    QHash<QString, std::size_t> position;
    position.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t at = 0; at < rows.size(); ++at)
        position.insert(rows[at].key, at);

    if (m_rows.empty()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }

    // Keys of the rows that are staying, kept in step with the walk below. A key that returns
    // while its old row still fades is not among them and gets a row of its own.
    QSet<QString> shownKeys;
    for (const ChatRow &shown : m_rows) {
        if (shown.leftAt == 0) shownKeys.insert(shown.key);
    }
    std::size_t at = 0;
    std::size_t next = 0;
    while (at < m_rows.size() || next < rows.size()) {
        if (at < m_rows.size() && m_rows[at].leftAt != 0) {
            ++at;
            continue;
        }
        if (at >= m_rows.size()) {
            insertRow(at++, rows[next++], animate);
            continue;
        }
        if (next >= rows.size()) {
            startLeaving(at, animate);
            // With animation the row is still there, marked, and is stepped over; without it the
            // row is erased and `at` already stands on the next one.
            at += m_rows.size() > at && m_rows[at].leftAt != 0 ? 1 : 0;
            continue;
        }
        ChatRow &old = m_rows[at];
        const ChatRow &fresh = rows[next];
        if (old.key == fresh.key) {
            if (!old.sameLook(fresh)) {
                // The birth time is carried over, or an update in the middle of a fade-in would
                // start it again.
                const qint64 bornAt = old.bornAt;
                old = fresh;
                old.bornAt = bornAt;
                Q_EMIT dataChanged(index(static_cast<int>(at)), index(static_cast<int>(at)));
            }
            ++at;
            ++next;
        } else if (!position.contains(old.key)) {
            // A draft that the service's copy replaced keeps its place rather than leaving and coming back.
            const bool replacesDraft = !shownKeys.contains(fresh.key) &&
                                       old.key.startsWith(QStringLiteral("sending")) &&
                                       old.message.data == fresh.message.data && old.kind == fresh.kind;
            if (replacesDraft) {
                shownKeys.remove(old.key);
                shownKeys.insert(fresh.key);
                const qint64 bornAt = old.bornAt;
                old = fresh;
                old.bornAt = bornAt;
                Q_EMIT dataChanged(index(static_cast<int>(at)), index(static_cast<int>(at)));
                ++at;
                ++next;
            } else {
                // The key is taken out first, because startLeaving() may erase the row that `old`
                // refers to.
                shownKeys.remove(old.key);
                startLeaving(at, animate);
                if (at < m_rows.size() && m_rows[at].leftAt != 0) ++at;
            }
        } else if (!shownKeys.contains(fresh.key)) {
            shownKeys.insert(fresh.key);
            insertRow(at++, fresh, animate);
            ++next;
        } else {
            // Moved: it goes here and comes back where it now belongs.
            shownKeys.remove(old.key);
            removeRowAt(at);
        }
    }
}

void ChatMessageModel::insertRow(std::size_t at, ChatRow row, bool animate) {
    row.bornAt = animate && m_fadeInMs > 0 ? clock() : 0;
    row.leftAt = 0;
    const int position = static_cast<int>(at);
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    endInsertRows();
    if (animate && m_fadeInMs > 0) Q_EMIT animationStarted();
}

void ChatMessageModel::startLeaving(std::size_t at, bool animate) {
    if (!animate || m_fadeOutMs <= 0) {
        removeRowAt(at);
        return;
    }
    m_rows[at].leftAt = clock();
    Q_EMIT dataChanged(index(static_cast<int>(at)), index(static_cast<int>(at)));
    Q_EMIT animationStarted();
}

void ChatMessageModel::removeRowAt(std::size_t at) {
    const int position = static_cast<int>(at);
    beginRemoveRows(QModelIndex(), position, position);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at));
    endRemoveRows();
}

bool ChatMessageModel::animating() const {
    const qint64 now = clock();
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const ChatRow &shown) {
        // A leaving row counts even after its fade has run out, so the timer keeps ticking until
        // dropFadedRows() has erased it.
        return (shown.bornAt != 0 && now - shown.bornAt < m_fadeInMs) || shown.leftAt != 0;
    });
}

void ChatMessageModel::dropFadedRows() {
    const qint64 now = clock();
    // Goes backwards, so that an erase shifts only rows already looked at. With a fade-out of 1000
    // ms, a row stamped 200 goes once the clock reads 1200.
    for (std::size_t at = m_rows.size(); at-- > 0;) {
        const ChatRow &shown = m_rows[at];
        if (shown.leftAt != 0 && now - shown.leftAt >= m_fadeOutMs) removeRowAt(at);
    }
}

// Sends no signal: the caller has to ask for a new layout and a repaint, as the view's
// refreshSizes() does.
void ChatMessageModel::forgetSizes(bool drawings) {
    const auto forget = [drawings](const ChatRow &row) {
        if (drawings)
            row.cache = {};
        else
            row.cache.width = -1; // the laid-out text stays; only where the parts stand is measured again
    };
    std::for_each(m_rows.cbegin(), m_rows.cend(), forget);
}

} // namespace nuvaro
