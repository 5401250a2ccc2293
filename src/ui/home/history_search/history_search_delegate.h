#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace nuvaro {

class AppLocalizations;

// Draws the found messages: a conversation's heading with the visitor's name and how many of its messages
// were found, then each message in one line with the matched words marked and its time at the line's end.
class HistorySearchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    HistorySearchDelegate(const AppLocalizations &texts, bool dark, std::function<qint64()> now,
                          QObject *parent = nullptr);

    static constexpr int kHeadingHeight = 36;
    static constexpr int kMessageHeight = 44;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintHeading(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintMessage(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    qint64 messageMs(const QString &time) const;

    const AppLocalizations &m_texts;
    bool m_dark;
    std::function<qint64()> m_now;
    mutable qint64 m_nowSecond = -1;
    mutable qint64 m_nowClock = 0; // the wall clock's seconds at m_nowSecond
};

} // namespace nuvaro
