#pragma once

#include "ui/home/chat_screen/file_message.h"

#include <QRect>
#include <QSize>
#include <QUrl>

class QPainter;

namespace nuvaro {

struct ChatLook;

// A "FILE" message inside its bubble: a picture drawn as itself, any other file as a card with its kind,
// name and size. Painted by the chat list's delegate; this holds the measure and the painting.
class FileWidget {
public:
    explicit FileWidget(const ChatLook &look);

    // Where the picture of a file is loaded from; invalid when the file is no picture or its address is
    // not the service's own.
    QUrl pictureAddress(const FileMessage &file) const;
    // A picture with a loadable address stands in the list bare, without a bubble around it.
    bool drawnBare(const FileMessage &file) const;
    QSize size(const FileMessage &file) const;
    void paint(QPainter *painter, const QRect &rect, const FileMessage &file, bool onVisitorBubble) const;

private:
    void paintPicture(QPainter *painter, const QRect &rect, const QUrl &address) const;
    void paintCard(QPainter *painter, const QRect &rect, const FileMessage &file, bool onVisitorBubble) const;

    const ChatLook &m_look;
};

} // namespace nuvaro
