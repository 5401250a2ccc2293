#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QPoint;

namespace nuvaro {

struct ChatLook;

// A "VOICE" message inside its bubble: a round play/pause button and a slider of the position against the
// length. The chat's one VoicePlayback holds the state of every message; this paints it and turns a press
// on the slider into a place to seek to.
class PlayerWidget {
public:
    struct Parts {
        QRect play;
        QRect slider;
    };

    explicit PlayerWidget(const ChatLook &look);

    static constexpr int kHeight = 36;

    // 0.6 of the widest bubble in a wide window, 0.8 in a narrow one, less the bubble's padding.
    QSize size(int bubblePadding) const;
    static Parts parts(const QRect &content);
    void paint(QPainter *painter, const Parts &parts, const QString &messageId, bool onVisitorBubble) const;
    // The place in ms a press at the point of the slider asks for.
    qint64 seekAt(const Parts &parts, const QString &messageId, const QPoint &point) const;

private:
    bool playing(const QString &messageId) const;
    qint64 position(const QString &messageId) const;
    qint64 duration(const QString &messageId) const;

    const ChatLook &m_look;
};

} // namespace nuvaro
