#pragma once

#include "ui/home/chat_screen/chat_row.h"

#include <QAbstractListModel>
#include <QElapsedTimer>

#include <functional>
#include <vector>

namespace nuvaro {

// The chat list's rows, keyed by message: a new list is compared with the shown one, and only what changed
// is inserted, updated or removed. A long conversation gives only its newest part; `hasOlder` says more
// could join above.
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
    bool hasOlder() const { return m_hasOlder; }
    void setHasOlder(bool older) { m_hasOlder = older; }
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
    bool m_hasOlder = false;
    int m_fadeInMs = 550;
    int m_fadeOutMs = 1000;
    QElapsedTimer m_clock;
};

} // namespace nuvaro
