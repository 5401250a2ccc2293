/*
 * Builds a widget-drawn file dialog in the interface language and, for opening or saving, runs it
 * to an answer. Both routes start from make(), which hangs a FileDetailsProxyModel on the dialog
 * and sizes the detail columns from the texts that proxy writes. The save route then changes the
 * dialog's mode and fills in the suggested name. Both end in chosenPath(), which blocks until the
 * user answers, takes the path and deletes the dialog. A caller of make() gets a dialog that has
 * not been shown.
 */
#include "ui/utils/file_chooser.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/file_details_proxy_model.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

#include <algorithm>

namespace nuvaro {
namespace {

constexpr int kTypeColumn = 2;
// Added to each measured text, since horizontalAdvance() counts the glyphs alone and not the room
// around them in a cell.
constexpr int kColumnPadding = 32;

// The toolkit sizes the detail columns for nothing in particular: sizes and dates came out cut off. Each
// gets the width of its longest text instead.
void widenDetailColumns(QFileDialog *dialog, const FileDetailsProxyModel &details) {
    auto *view = dialog->findChild<QTreeView *>();
    if (!view) return;
    const QFontMetrics metrics(view->font());
    // Only a sample to measure: modifiedText() turns it into the day, month name, year and time
    // that a row would show.
    const QDateTime longDate(QDate(2027, 5, 28), QTime(23, 58));
    QHeaderView *header = view->header();
    // 999,900,000 bytes come out as about 953.6 MB, so the column has room for three digits, a
    // decimal and the unit.
    header->resizeSection(FileDetailsProxyModel::SizeColumn,
                          metrics.horizontalAdvance(details.sizeText(999'900'000)) + kColumnPadding);
    header->resizeSection(FileDetailsProxyModel::ModifiedColumn,
                          metrics.horizontalAdvance(details.modifiedText(longDate)) + kColumnPadding);
    // The type text does not come from the proxy, so there is no sample to measure: a width of 100
    // grows to 160, while 200 stays.
    header->resizeSection(kTypeColumn, std::max(header->sectionSize(kTypeColumn), 160));
}

} // namespace

QFileDialog *FileChooser::make(QWidget *parent, const QString &title, const AppLocalizations &texts,
                               const QString &filter) {
    auto *dialog = new QFileDialog(parent, title, QString(), filter);
    // Set ahead of the other properties, as Qt asks. The proxy model and the tree view used below
    // exist only in the dialog Qt draws itself.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setViewMode(QFileDialog::Detail);
    const QLocale locale(texts.localeName());
    dialog->setLocale(locale);
    dialog->setLayoutDirection(texts.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // As a child of the dialog the proxy goes when the dialog goes, so nobody else has to delete
    // it.
    auto *details = new FileDetailsProxyModel(texts, dialog);
    dialog->setProxyModel(details);
    widenDetailColumns(dialog, *details);
    dialog->resize(900, 560);
    return dialog;
}

namespace {

// Takes over the dialog and deletes it, so the caller must not use it afterwards. exec() runs a
// nested event loop in which the parent, and the dialog with it, can be destroyed; the QPointer is
// then null and the answer is "".
QString chosenPath(QFileDialog *made) {
    QPointer<QFileDialog> dialog = made;
    const bool chosen = dialog->exec() == QDialog::Accepted;
    // The parent may have gone while the dialog ran.
    if (!dialog) return {};
    // Copied out before the delete. Acceptance is checked as well, because a cancelled dialog can
    // still report a selection.
    const QString path =
        chosen && !dialog->selectedFiles().isEmpty() ? dialog->selectedFiles().constFirst() : QString();
    delete dialog;
    return path;
}

} // namespace

QString FileChooser::saveFileName(QWidget *parent, const QString &title, const AppLocalizations &texts,
                                  const QString &suggested, const QString &filter) {
    QFileDialog *dialog = make(parent, title, texts, filter);
    // Replaces the ExistingFile mode from make(), which would refuse a name that is not on disk
    // yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // For "/tmp/report.csv" the dialog opens in /tmp with "report.csv" filled in, and a typed
    // "march" becomes "march.csv". A bare file name resolves against the working directory.
    const QFileInfo offered(suggested);
    dialog->setDirectory(offered.absolutePath());
    dialog->selectFile(offered.fileName());
    if (!offered.suffix().isEmpty()) dialog->setDefaultSuffix(offered.suffix());
    return chosenPath(dialog);
}

QString FileChooser::openFileName(QWidget *parent, const QString &title, const AppLocalizations &texts,
                                  const QString &filter) {
    return chosenPath(make(parent, title, texts, filter));
}

} // namespace nuvaro
