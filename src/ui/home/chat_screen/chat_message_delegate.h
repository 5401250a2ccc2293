#pragma once

#include "ui/home/chat_screen/chat_look.h"
#include "ui/home/chat_screen/chat_row.h"

#include <QStyledItemDelegate>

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

    explicit ChatMessageDelegate(QObject *parent = nullptr);

    void setLook(ChatLook look) { m_look = std::move(look); }
    const ChatLook &look() const { return m_look; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Measured once per width and kept with the row.
    const ChatRowGeometry &geometry(const ChatRow &row, int width) const;
    Hit hitTest(const ChatRow &row, int width, const QPoint &point) const;
    QUrl pictureAddress(const ChatRow &row) const;
    // "Not sent · Send again", the line under a message that did not reach the service.
    QString retryText() const;

private:
    ChatRowGeometry measure(const ChatRow &row, int width) const;
    QTextDocument *document(const ChatRow &row) const;
    QSize contentSize(const ChatRow &row) const;
    void paintBubbleContent(QPainter *painter, const ChatRow &row, const ChatRowGeometry &geometry) const;
    void paintFile(QPainter *painter, const ChatRow &row, const ChatRowGeometry &geometry) const;
    void paintVoice(QPainter *painter, const ChatRow &row, const ChatRowGeometry &geometry) const;
    void paintFields(QPainter *painter, const ChatRow &row, const ChatRowGeometry &geometry) const;

    ChatLook m_look;
};

} // namespace nuvaro
