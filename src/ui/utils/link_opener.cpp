/*
 * Hands an address to the desktop and, if that fails, opens a dialog offering to copy it.
 */
#include "ui/utils/link_opener.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/clipboard_copy.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

namespace nuvaro {
namespace {

// The copy button's place in the dialog's list of button texts, counted from 0.
constexpr int kCopy = 1;

} // namespace

AlertDialog *openLink(QWidget *from, const QUrl &address, const AppLocalizations &texts) {
    if (QDesktopServices::openUrl(address)) return nullptr;
    const QString shown = address.toDisplayString();
    QWidget *window = from ? from->window() : nullptr;
    auto *dialog = new AlertDialog(window, texts.linkNotOpenedTitle(),
                                   texts.linkNotOpenedText().arg(isolateFirstStrong(shown)),
                                   {texts.linkNotOpenedClose(), texts.linkNotOpenedCopy()});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> over(window);
    // The window may close before the answer, and then nothing is copied. The texts are held by
    // reference and must outlive the dialog.
    QObject::connect(dialog, &QDialog::finished, dialog, [over, shown, &texts](int answer) {
        if (answer == kCopy && over) copyToClipboard(over, shown, texts);
    });
    dialog->open();
    return dialog;
}

} // namespace nuvaro
