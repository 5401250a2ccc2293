#pragma once

#include "data/message.h"

#include <optional>

namespace nuvaro {

class AppLocalizations;

// A message in one line: its text, and the icon (a Material icon name, or "") that says what kind it is.
struct MessagePreview {
    QString text;
    QString icon;
};

MessagePreview messagePreviewMaker(const Message &message, const AppLocalizations &texts);
QString messagePreviewTextMode(const std::optional<Message> &message, const AppLocalizations &texts);

} // namespace nuvaro
