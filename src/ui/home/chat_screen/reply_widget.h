#pragma once

#include "ui/home/chat_screen/message_preview.h"

#include <QRect>

class QFont;
class QFontMetrics;
class QPainter;

namespace nuvaro {

class Theme;

// The quote a message carries of the message it answers: a small box with that message's one line. The
// chat list paints its rows itself, so this is the painting and the measure of the box, not a widget.
class ReplyWidget {
public:
    static constexpr int kHeight = 30;

    // At least 100 wide, growing with the text (11 per character; a file's name 60 more), never wider than
    // the bubble's inside allows.
    static int width(const MessagePreview &quoted, int widestInside);
    // The one line fitted into the width.
    static QString quoteLine(const QString &quoted, const QFontMetrics &metrics, int width);
    // On a visitor's coloured bubble the box is a lighter shade of it and its text white.
    static void paint(QPainter *painter, const QRect &box, const MessagePreview &quoted, bool onVisitorBubble,
                      const Theme &theme, const QFont &font);
};

} // namespace nuvaro
