#pragma once

#include <QLoggingCategory>
#include <QSet>
#include <QUrl>

namespace nuvaro {

Q_DECLARE_LOGGING_CATEGORY(lcSound)

// Reports a sound that failed to play the first time only: a sound missing on the service would otherwise
// fill the log at every new message, and one player failure often comes as several errors.
class SoundFailureLog {
public:
    // True when this was the sound's first failure, which is then logged.
    bool report(const QUrl &sound, const QString &reason);
    const QSet<QUrl> &failedSounds() const { return m_failed; }

private:
    QSet<QUrl> m_failed;
};

} // namespace nuvaro
