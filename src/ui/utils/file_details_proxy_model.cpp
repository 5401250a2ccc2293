/*
 * Replaces the display text of two columns of a QFileSystemModel and passes everything else
 * through. data() maps the index to the source, asks the file model for the raw size or time, and
 * formats it with the locale taken at construction. The two formatters are public, so that column
 * widths can be measured with the same texts.
 */
#include "ui/utils/file_details_proxy_model.h"

#include "core/l10n/app_localizations.h"

#include <QCalendar>
#include <QDateTime>
#include <QFileSystemModel>

namespace nuvaro {

FileDetailsProxyModel::FileDetailsProxyModel(const AppLocalizations &texts, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_locale(texts.localeName())
    , m_oneByte(texts.fileSizeOneByte()) {}

QString FileDetailsProxyModel::sizeText(qint64 bytes) const {
    // The one-byte text carries a placeholder for the number, which is still written in the
    // locale's digits.
    if (bytes == 1) return m_oneByte.arg(m_locale.toString(bytes));
    return m_locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FileDetailsProxyModel::modifiedText(const QDateTime &time) const {
    // Built on the first call and shared by all instances afterwards.
    static const QCalendar jalali(QCalendar::System::Jalali);
    return m_locale.toString(time, QStringLiteral("d MMMM yyyy HH:mm"), jalali);
}

QVariant FileDetailsProxyModel::data(const QModelIndex &index, int role) const {
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Over any other kind of source model, or for roles such as icons and alignment, the source's
    // own answer stands.
    if (!files || role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
    // The file model understands only its own indexes, so the proxy's must be mapped first.
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case SizeColumn:
        // Folders have no size of their own; the model leaves them blank.
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QVariant(sizeText(files->size(source)));
    case ModifiedColumn:
        return modifiedText(files->lastModified(source));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

} // namespace nuvaro
