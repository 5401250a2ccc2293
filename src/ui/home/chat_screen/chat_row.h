#pragma once

#include "data/message.h"
#include "ui/home/chat_screen/file_message.h"
#include "ui/home/chat_screen/message_preview.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QTextDocument;

namespace nuvaro {

// Where a row's parts stand, relative to the row.
struct ChatRowGeometry {
    QSize size;
    QRect bubble, avatar, menu, reply, preview, content, retry, file, play, slider, article;
};

// One row of the chat list as it is drawn.
struct ChatRow {
    enum class Kind { Label, Seen, Fields, Voice, File, Article, Text };
    enum class Side { Centre, Visitor, Operator };
    enum class Delivery { Stored, Sending, NotSent };

    QString key; // the message's id; a day label is keyed by the message it stands before
    Message message;
    Kind kind = Kind::Text;
    Side side = Side::Centre;
    Delivery delivery = Delivery::Stored;
    std::optional<MessagePreview> replied; // the message this one answers, in one line
    std::optional<FileMessage> file;       // a "FILE" message's data, read once
    QString spoken;                        // what a screen reader says: sender, time and text

    // Drawing state kept with the row so that a long list is measured once per width. The laid-out text is
    // held by the delegate for the few rows drawn last (see LaidOutTexts); the row only finds it while it
    // is kept.
    struct Cache {
        int width = -1;
        ChatRowGeometry geometry;
        std::weak_ptr<QTextDocument> document;
    };
    mutable Cache cache;
    qint64 bornAt = 0; // when it appeared, for its fade-in; 0 when it needs none
    qint64 leftAt = 0; // when it was taken out, for its fade-out; 0 while it is in the list

    bool sameLook(const ChatRow &other) const {
        return key == other.key && message == other.message && kind == other.kind && side == other.side &&
               delivery == other.delivery && spoken == other.spoken &&
               replied.has_value() == other.replied.has_value() &&
               (!replied || (replied->text == other.replied->text && replied->icon == other.replied->icon));
    }
};

} // namespace nuvaro
