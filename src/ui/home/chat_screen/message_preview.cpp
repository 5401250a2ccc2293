/*
 * Reduces a message to a text and an icon name chosen by its type; a type not named here falls
 * through to the message's own data, with no icon.
 */
#include "ui/home/chat_screen/message_preview.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/home/chat_screen/file_message.h"

namespace nuvaro {

MessagePreview messagePreviewMaker(const Message &message, const AppLocalizations &texts) {
    const QString &type = message.type;
    if (type == QStringLiteral("FILE")) {
        const auto file = FileMessage::read(message.data);
        const QString url = file ? file->url.toLower() : QString();
        // Searches the whole url, not the file's name, so an ending followed by a query, as in
        // "a.PNG?v=2", still counts as a picture. Unreadable data leaves the url empty and gets
        // the plain file label.
        const bool picture = url.contains(QStringLiteral(".jpeg")) || url.contains(QStringLiteral(".jpg")) ||
                             url.contains(QStringLiteral(".png"));
        return picture ? MessagePreview{texts.chatPicture(), QStringLiteral("photo")}
                       : MessagePreview{texts.chatFile(), QStringLiteral("insert_drive_file")};
    }
    if (type == QStringLiteral("article")) return {texts.chatArticle(), QStringLiteral("article")};
    if (type == QStringLiteral("VOICE")) return {texts.chatVoice(), QStringLiteral("insert_drive_file")};
    return {neutralizeBidiControls(message.data), QString()};
}

QString messagePreviewTextMode(const std::optional<Message> &message, const AppLocalizations &texts) {
    return message ? messagePreviewMaker(*message, texts).text : QString();
}

} // namespace nuvaro
