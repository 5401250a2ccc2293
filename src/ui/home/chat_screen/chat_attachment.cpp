/*
 * Turns a file path or a picture into a ChatAttachment that holds its bytes, or records in problem
 * why it cannot go. fromFile holds the limit against the size on disk and again against what was
 * read, while fromPicture can only measure after encoding to PNG. The mime helpers sort what a
 * paste or drop carries.
 */
#include "ui/home/chat_screen/chat_attachment.h"

#include "core/l10n/app_localizations.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace nuvaro {

bool exceedsUploadLimit(qint64 bytes, std::optional<qint64> limitMb) {
    // With a limit of 1, exactly 1048576 bytes still pass and one byte more is refused; without a
    // limit nothing is.
    return limitMb && double(bytes) / 1048576.0 > double(*limitMb);
}

QString uploadTooLargeText(const AppLocalizations &texts, qint64 limitMb) {
    QString text = texts.chatUploadTooLarge();
    text.replace(u'4', QString::number(limitMb));
    return text;
}

ChatAttachment ChatAttachment::fromFile(const QString &path, std::optional<qint64> limitMb) {
    ChatAttachment made;
    const QFileInfo info(path);
    made.name = info.fileName();
    made.limitMb = limitMb;
    // A folder or a missing path ends here, since isFile() is false for both.
    if (!info.isFile()) {
        made.problem = Problem::Unreadable;
        return made;
    }
    made.size = info.size();
    if (exceedsUploadLimit(made.size, limitMb)) {
        made.problem = Problem::TooLarge;
        return made;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        made.problem = Problem::Unreadable;
        return made;
    }
    made.bytes = file.readAll();
    // What was read is what goes: a file that changed since it was looked at is measured again.
    if (file.error() != QFileDevice::NoError) made.problem = Problem::Unreadable;
    made.size = made.bytes.size();
    // Asked only while there is no problem yet, so that a failed read stays Unreadable.
    if (made.canSend() && exceedsUploadLimit(made.size, limitMb)) made.problem = Problem::TooLarge;
    return made;
}

ChatAttachment ChatAttachment::fromPicture(const QImage &image, const QDateTime &cameAt,
                                           std::optional<qint64> limitMb) {
    ChatAttachment made;
    made.name = pictureName(cameAt);
    made.limitMb = limitMb;
    // The buffer writes straight into made.bytes, so a failed save has to clear what it left
    // there.
    QBuffer buffer(&made.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        made.bytes.clear();
        made.problem = Problem::Unreadable;
        return made;
    }
    made.size = made.bytes.size();
    if (exceedsUploadLimit(made.size, limitMb)) made.problem = Problem::TooLarge;
    return made;
}

// Latin digits and no spaces: the name travels to the visitor and into the service's file store.
QString ChatAttachment::pictureName(const QDateTime &cameAt) {
    return QStringLiteral("picture-") + cameAt.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
           QStringLiteral(".png");
}

QStringList ChatAttachment::filesIn(const QMimeData *data) {
    QStringList paths;
    // No data at all counts as no files.
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    }
    return paths;
}

bool ChatAttachment::isPictureOnly(const QMimeData *data) {
    return data && data->hasImage() && !data->hasText();
}

} // namespace nuvaro
