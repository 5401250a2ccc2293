#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTextLayout>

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
    // A message's line laid out, and a time's text, kept while the same rows are drawn again (a hover, a
    // scroll back, the same words searched once more): shaping the text is most of a row's drawing.
    const QTextLayout &snippetLine(const QStyleOptionViewItem &option, const QModelIndex &index, int width) const;
    const QStaticText &timeText(const QString &time, const QFont &font, Qt::LayoutDirection direction) const;
    void forgetLaidOutWhenFontChanges(const QFont &font) const;

    const AppLocalizations &m_texts;
    bool m_dark;
    std::function<qint64()> m_now;
    mutable qint64 m_nowSecond = -1;
    mutable qint64 m_nowClock = 0; // the wall clock's seconds at m_nowSecond
    static constexpr int kKeptLines = 256;
    mutable QFont m_laidOutFont;
    mutable QCache<QString, QTextLayout> m_lines{kKeptLines}; // by text, marks, width and direction
    mutable QCache<QString, QStaticText> m_times{kKeptLines};
};

} // namespace nuvaro
