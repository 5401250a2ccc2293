#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

// A conversation's "last-message": who wrote it and what, joined by the separator.
struct LastMessage {
    static inline const QString kSeparator = QStringLiteral("&^:-spli-ter&^:-");

    bool present = false; // false when the conversation has no message yet
    QString sender;
    QString text;

    static LastMessage split(const std::optional<QString> &lastMessage) {
        LastMessage last;
        if (!lastMessage || lastMessage->isEmpty()) return last;
        last.present = true;
        const qsizetype at = lastMessage->indexOf(kSeparator);
        if (at < 0) {
            last.text = *lastMessage;
            return last;
        }
        last.sender = lastMessage->left(at);
        last.text = lastMessage->mid(at + kSeparator.size());
        return last;
    }
};

} // namespace nuvaro
