/*
 * Paints the play button and slider of a voice message and turns a press on the slider into a
 * time. paint() and seekAt() take the same Parts, so drawing and pressing line up when both get
 * the result of one parts() call. No playback state is stored here: it is asked from the
 * VoicePlayback in the ChatLook each time, with fixed answers when there is none.
 */
#include "ui/home/chat_screen/player_widget.h"

#include "ui/home/chat_screen/chat_look.h"
#include "ui/home/chat_screen/voice_playback.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QPainter>

#include <algorithm>

namespace nuvaro {
namespace {

constexpr int kGap = 8;

} // namespace

PlayerWidget::PlayerWidget(const ChatLook &look)
    : m_look(look) {}

QSize PlayerWidget::size(int bubblePadding) const {
    // A widest bubble of 500 gives 300 in a wide window, so 276 after a padding of 24. The floor
    // of 160 applies after that subtraction.
    const int bubble = int(m_look.maxBubble * (m_look.wideWindow ? 0.6 : 0.8));
    return {std::max(160, bubble - bubblePadding), kHeight};
}

PlayerWidget::Parts PlayerWidget::parts(const QRect &content) {
    Parts parts;
    parts.play = QRect(content.left(), content.top(), kHeight, kHeight);
    // QRect::right() is left + width - 1: in content from 0 to 275 the button ends at 35 and the
    // slider starts at 43, 232 wide.
    parts.slider = QRect(parts.play.right() + kGap, content.top(), content.right() - parts.play.right() - kGap,
                         kHeight);
    return parts;
}

bool PlayerWidget::playing(const QString &messageId) const {
    return m_look.playback && m_look.playback->isPlaying(messageId);
}

qint64 PlayerWidget::position(const QString &messageId) const {
    return m_look.playback ? m_look.playback->position(messageId) : 0;
}

qint64 PlayerWidget::duration(const QString &messageId) const {
    return m_look.playback ? m_look.playback->duration(messageId) : VoicePlayback::kUnknownDuration;
}

void PlayerWidget::paint(QPainter *painter, const Parts &parts, const QString &messageId,
                         bool onVisitorBubble) const {
    const Theme theme = Theme::forMode(m_look.dark);
    const QColor ink = onVisitorBubble ? QColor(Qt::white) : theme.primary();
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    painter->drawEllipse(parts.play);
    paintMaterialIcon(painter, parts.play,
                      playing(messageId) ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
                      onVisitorBubble ? ChatLook::visitorBubble() : QColor(Qt::white), 24);
    const int y = parts.slider.center().y();
    const QRect track(parts.slider.left(), y - 2, parts.slider.width(), 4);
    painter->setBrush(onVisitorBubble ? QColor(255, 255, 255, 90) : theme.border());
    painter->drawRoundedRect(track, 2, 2);
    const qint64 length = duration(messageId);
    // A position past the reported length stops at the full bar.
    const double done = length > 0 ? std::clamp(double(position(messageId)) / double(length), 0.0, 1.0) : 0.0;
    // The slider runs in the reading direction of the times it stands for: left to right.
    QRect progress = track;
    progress.setWidth(int(track.width() * done));
    painter->setBrush(ink);
    painter->drawRoundedRect(progress, 2, 2);
    painter->drawEllipse(QPoint(progress.right(), y), 6, 6);
}

// The inverse of the bar in paint(): on a slider 232 wide, a press 58 from its left is 0.25, so
// 50000 ms of the 200000 assumed while the length is unknown.
qint64 PlayerWidget::seekAt(const Parts &parts, const QString &messageId, const QPoint &point) const {
    const double at =
        std::clamp(double(point.x() - parts.slider.left()) / std::max(1, parts.slider.width()), 0.0, 1.0);
    return qint64(at * duration(messageId));
}

} // namespace nuvaro
