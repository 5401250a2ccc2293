#pragma once

#include "ui/home/chat_screen/chat_message_delegate.h"

#include <QListView>
#include <QTimer>

namespace nuvaro {

class ChatMessageModel;

// The chat's message list: newest at the bottom and kept there while the reader is there, asking for older
// messages as the reader scrolls up, rows fading in and out, and presses on a row's parts reported by key.
class ChatMessageView : public QListView {
    Q_OBJECT
public:
    ChatMessageView(ChatMessageModel *model, QWidget *parent = nullptr);

    ChatMessageModel *chatModel() const { return m_model; }
    ChatMessageDelegate *delegate() const { return m_delegate; }
    void setLook(ChatLook look);
    bool atBottom() const;
    void scrollToNewest();
    // Where a row's part is on screen, for tests and menus.
    QRect partRect(int row, ChatMessageDelegate::Part part) const;
    // Where a text position of a row is on screen (its left edge, mid-line), for tests.
    QPoint textPoint(int row, int position) const;

    // Part of one message's text, marked by dragging over it (or a word, by a double press). Only one
    // message's text is marked at a time.
    bool hasSelectedText() const;
    QString selectedKey() const;
    QString selectedText() const;
    void copySelectedText();
    void clearSelectedText();
    // Marks a message's text between two positions, as a drag from one to the other would.
    void selectText(const QString &key, int anchor, int position);

Q_SIGNALS:
    void menuRequested(const QString &key, const QPoint &globalPosition);
    void replyRequested(const QString &key);
    void retryRequested(const QString &key);
    void fileActivated(const QString &key);
    void playPressed(const QString &key);
    void seekRequested(const QString &key, qint64 ms);
    void articleActivated(const QString &key);
    void linkActivated(const QUrl &target);
    // The reader reached the top of a list that has older messages to show.
    void olderWanted();
    // A press that marked no text ended: the list has nothing to keep the keyboard for.
    void pressedWithoutSelecting();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void animate();
    void onRangeChanged(int minimum, int maximum);
    void onScrolled(int value);
    void refreshSizes();
    // The row under a point of the viewport with the point in the row's own terms.
    const ChatRow *rowAt(const QPoint &point, QPoint *inRow) const;
    const ChatRow *selectedRow() const;
    void select(ChatMessageDelegate::TextSelection selection);
    void followPointer(const QPoint &point);
    // Mouse positions in the selected row's own terms, wherever the pointer is.
    QPoint inSelectedRow(const QPoint &point) const;

    ChatMessageModel *m_model;
    ChatMessageDelegate *m_delegate;
    QTimer m_animation;
    bool m_stickToBottom = true;
    int m_fromBottom = -1;    // kept while older rows join above
    bool m_selecting = false; // the left button went down on a message's text and is still down
};

} // namespace nuvaro
