/*
 * Remembers failed addresses for as long as the object lives and logs a warning only for an
 * address not yet in the set.
 */
#include "app/sound_failure_log.h"

namespace nuvaro {

Q_LOGGING_CATEGORY(lcSound, "nuvaro.sound", QtInfoMsg)

bool SoundFailureLog::report(const QUrl &sound, const QString &reason) {
    if (m_failed.contains(sound)) return false;
    m_failed.insert(sound);
    qCWarning(lcSound).noquote() << "sound" << sound.toDisplayString() << "could not be played:" << reason;
    return true;
}

} // namespace nuvaro
