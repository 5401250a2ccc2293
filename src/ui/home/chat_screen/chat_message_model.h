#pragma once

#include "ui/home/chat_screen/chat_row.h"

#include <QAbstractListModel>
#include <QElapsedTimer>

#include <functional>
#include <vector>

namespace nuvaro {

// The chat list's rows, keyed by message: a new list is compared with the shown one, and only what changed
// is inserted, updated or removed. Only the newest part of a long conversation is in the model; older
// rows join when the reader scrolls up to them.
class ChatMessageModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, TypeRole };

    explicit ChatMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const ChatRow &row(int at) const { return m_rows.at(static_cast<std::size_t>(at)); }
    int rowOf(const QString &key) const;

    // `animate`: rows that come or go fade in and out; the first fill of an empty list never does.
    void update(std::vector<ChatRow> rows, bool animate = true);
    void clear();
    // Shows up to `count` older rows above the shown ones; returns how many came.
    int showOlder(int count);
    bool hasOlder() const { return m_start > 0; }
    int total() const { return static_cast<int>(m_all.size()); }

    void setWindow(int rows) { m_window = rows; }
    void setFadeDurations(int inMs, int outMs) {
        m_fadeInMs = inMs;
        m_fadeOutMs = outMs;
    }
    int fadeInMs() const { return m_fadeInMs; }
    int fadeOutMs() const { return m_fadeOutMs; }
    qint64 clock() const { return m_clock.elapsed() + 1; }
    bool animating() const;
    // Takes out the rows whose fade-out is over.
    void dropFadedRows();
    // Forgets measured sizes (a new width, a picture that arrived); `drawings` also the laid-out texts (a
    // new look).
    void forgetSizes(bool drawings = false);

Q_SIGNALS:
    void animationStarted();

private:
    void insertRow(std::size_t at, ChatRow row, bool animate);
    void startLeaving(std::size_t at, bool animate);
    void removeRowAt(std::size_t at);

    std::vector<ChatRow> m_rows; // shown, including rows fading out
    std::vector<ChatRow> m_all;  // the whole list as last given
    std::size_t m_start = 0;     // where the shown part begins in m_all
    int m_window = 150;
    int m_fadeInMs = 550;
    int m_fadeOutMs = 1000;
    QElapsedTimer m_clock;
};

} // namespace nuvaro
