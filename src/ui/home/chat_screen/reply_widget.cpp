#include "ui/home/chat_screen/reply_widget.h"

#include "core/bidi_text.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace nuvaro {

int ReplyWidget::width(const MessagePreview &quoted, int widestInside) {
    const bool fileName = quoted.icon == QStringLiteral("insert_drive_file");
    const int wanted = std::max(100, int(quoted.text.size()) * 11 + (fileName ? 60 : 0));
    return std::min(wanted, widestInside);
}

// The quote keeps its own direction: an English question ends with its "?" in a Persian chat. Elided
// first, so that the cut never takes the isolate's closing mark.
QString ReplyWidget::quoteLine(const QString &quoted, const QFontMetrics &metrics, int width) {
    return isolateFirstStrong(metrics.elidedText(quoted.simplified(), Qt::ElideRight, width));
}

void ReplyWidget::paint(QPainter *painter, const QRect &box, const MessagePreview &quoted, bool onVisitorBubble,
                        const Theme &theme, const QFont &font) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(onVisitorBubble ? QColor(255, 255, 255, 50) : theme.page());
    painter->drawRoundedRect(box, 6, 6);
    const QColor ink = onVisitorBubble ? QColor(Qt::white) : theme.mutedText();
    QRect text = box.adjusted(8, 0, -8, 0);
    if (!quoted.icon.isEmpty()) {
        paintMaterialIcon(painter, QRect(text.left(), text.top(), 18, text.height()), quoted.icon, ink, 16);
        text.setLeft(text.left() + 22);
    }
    // The icon leaves the painter on its own face.
    painter->setFont(font);
    painter->setPen(ink);
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeading,
                      quoteLine(quoted.text, QFontMetrics(font), text.width()));
}

} // namespace nuvaro
