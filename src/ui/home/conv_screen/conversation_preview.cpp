/*
 * Classifies a last message by substring tests tried in order, where the first match decides.
 */
#include "ui/home/conv_screen/conversation_preview.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {

QString conversationPreview(const std::optional<QString> &text, const QString &fileHost,
                            const AppLocalizations &texts) {
    if (!text) return texts.convNoMessage();
    // Tested before the host, so a .jpg on the file host reads as a picture.
    if (text->contains(QStringLiteral(".jpg"))) return texts.convPicture();
    if (text->contains(QStringLiteral("voices"))) return texts.convVoice();
    // An empty host would match every text.
    if (!fileHost.isEmpty() && text->contains(fileHost)) return texts.convFile();
    return *text;
}

} // namespace nuvaro
