#include "data/source/store_open_mark.h"

#include "core/log_categories.h"

#include <QDir>
#include <QFile>

namespace nuvaro {
namespace {

QString markIn(const QString &directory) {
    return QDir(directory).filePath(QString::fromLatin1(StoreOpenMark::kFileName));
}

} // namespace

StoreOpenMark::StoreOpenMark(const QString &directory)
    : m_path(markIn(directory)) {
    QFile mark(m_path);
    // Without the mark a crash would go unnoticed by the next start, which would then trust the store unread.
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qCWarning(lcStore).noquote() << "store: the open mark cannot be written at" << m_path << ":"
                                     << mark.errorString();
}

StoreOpenMark::~StoreOpenMark() {
    if (!m_kept) QFile::remove(m_path);
}

bool StoreOpenMark::isLeft(const QString &directory) {
    return QFile::exists(markIn(directory));
}

} // namespace nuvaro
