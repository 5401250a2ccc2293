#pragma once

#include <QString>

#include <optional>

namespace nuvaro {

class AppLocalizations;

// What a conversation's last message reads as in one line: a word for pictures, voices and files, the text
// itself otherwise. `text` is the message part of "last-message" (no message: none).
QString conversationPreview(const std::optional<QString> &text, const QString &fileHost,
                            const AppLocalizations &texts);

} // namespace nuvaro
