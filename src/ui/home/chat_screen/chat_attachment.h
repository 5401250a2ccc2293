#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QDateTime;
class QImage;
class QMimeData;

namespace nuvaro {

class AppLocalizations;

// A file or picture brought to the chat by pasting or dropping, held until the operator has looked at it
// and chosen to send it: its name, its bytes, and why it cannot go when it cannot.
struct ChatAttachment {
    enum class Problem { None, TooLarge, Unreadable };

    QString name;
    QByteArray bytes;
    qint64 size = 0;
    Problem problem = Problem::None;
    std::optional<qint64> limitMb; // the upload limit it was held against; none when nothing limits it

    // A file on disk. One over the limit is not read at all: it cannot go, and reading a large file only
    // to refuse it would hold the window.
    static ChatAttachment fromFile(const QString &path, std::optional<qint64> limitMb);
    // A picture from the clipboard or a drag, stored as PNG and named after the moment it came.
    static ChatAttachment fromPicture(const QImage &image, const QDateTime &cameAt,
                                      std::optional<qint64> limitMb);
    static QString pictureName(const QDateTime &cameAt);

    // The local files a paste or a drop carries (addresses of other kinds are text, not files).
    static QStringList filesIn(const QMimeData *data);
    // A picture alone, with no text beside it: text wins, as it always did.
    static bool isPictureOnly(const QMimeData *data);

    bool canSend() const { return problem == Problem::None; }
};

// Whether a file of this many bytes is over the widget's upload limit (in megabytes).
bool exceedsUploadLimit(qint64 bytes, std::optional<qint64> limitMb);
// The refusal of a file over the limit, naming the limit.
QString uploadTooLargeText(const AppLocalizations &texts, qint64 limitMb);

} // namespace nuvaro
