#pragma once

#include "ui/home/chat_screen/chat_look.h"
#include "ui/home/chat_screen/chat_row.h"
#include "ui/home/chat_screen/laid_out_texts.h"

#include <QStyledItemDelegate>

#include <memory>
#include <utility>

namespace nuvaro {

class ChatMessageModel;

// Draws the chat list's rows (bubbles, day labels, files, pictures, voice players, receipts) and tells
// which part of a row a press landed on. Rows are measured once per width.
class ChatMessageDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { None, Bubble, Menu, Reply, Retry, File, Play, Slider, Article, Link };
    struct Hit {
        Part part = Part::None;
        QUrl link;
        qint64 seekMs = 0;
    };

    // A stretch of one message's text marked with the mouse, in character positions of its drawn text.
    struct TextSelection {
        QString key;
        int anchor = 0;
        int position = 0;
        bool isEmpty() const { return key.isEmpty() || anchor == position; }
    };

    // Rows whose text stays laid out, the newest drawn or measured ones: a long conversation would otherwise
    // keep a laid-out document for every row it ever showed.
    static constexpr int kMostLaidOutTexts = 64;
    // The most of one message's text a bubble shows; the rest is left to the message's Copy. A text of a
    // megabyte would make a bubble hundreds of thousands of pixels tall, more than a painter can draw.
    static constexpr int kMostShownCharacters = 4000;

    explicit ChatMessageDelegate(QObject *parent = nullptr);

    void setLook(ChatLook look) {
        m_look = std::move(look);
        m_laidOut.clear(); // laid out in the old look's colours
    }
    const ChatLook &look() const { return m_look; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Measured once per width and kept with the row.
    const ChatRowGeometry &geometry(const ChatRow &row, int width) const;
    Hit hitTest(const ChatRow &row, int width, const QPoint &point) const;
    QUrl pictureAddress(const ChatRow &row) const;
    // What a seen receipt says: how long ago the visitor saw the conversation.
    QString seenText(const ChatRow &row) const;

    void setSelection(TextSelection selection) { m_selection = std::move(selection); }
    const TextSelection &selection() const { return m_selection; }
    // The message drawn on a tint, the one a search of the history opened the conversation at.
    void setHighlightedKey(QString key) { m_highlightedKey = std::move(key); }
    const QString &highlightedKey() const { return m_highlightedKey; }
    // Whether a row draws text that can be selected, and the text position nearest a point of the row.
    static bool hasText(const ChatRow &row);
    int textPosition(const ChatRow &row, int width, const QPoint &point) const;
    // The word around a text position, as {start, end}.
    std::pair<int, int> wordAt(const ChatRow &row, int position) const;
    // The row's text between two positions, as it is drawn and read.
    QString textBetween(const ChatRow &row, int anchor, int position) const;
    // "Not sent · Send again", the line under a message that did not reach the service.
    QString retryText() const;
    // How many rows' texts are laid out in memory now, wherever they are kept.
    int laidOutTexts() const { return *m_liveTexts; }

private:
    ChatRowGeometry measure(const ChatRow &row, int width) const;
    QTextDocument *document(const ChatRow &row) const;
    QSize contentSize(const ChatRow &row) const;
    void paintBubbleContent(QPainter *painter, const ChatRow &row, const ChatRowGeometry &geometry) const;
    void paintFields(QPainter *painter, const ChatRow &row, const ChatRowGeometry &geometry) const;

    ChatLook m_look;
    TextSelection m_selection;
    std::shared_ptr<int> m_liveTexts = std::make_shared<int>(0); // outlives the delegate with the rows' texts
    mutable LaidOutTexts m_laidOut{kMostLaidOutTexts};
    QString m_highlightedKey;
};

} // namespace nuvaro
