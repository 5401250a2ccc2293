/*
 * Replaces the clipboard's text and then shows the localized notice, using the given widget to
 * place it.
 */
#include "ui/utils/clipboard_copy.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/short_notice.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nuvaro {

void copyToClipboard(QWidget *from, const QString &text, const AppLocalizations &texts) {
    QGuiApplication::clipboard()->setText(text);
    ShortNotice::say(from, texts.copiedNotice());
}

} // namespace nuvaro
