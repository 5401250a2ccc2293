/*
 * Plays one sound at a time: a new one stops the last, and playback errors go to the failure log.
 */
#include "app/media_sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace nuvaro {

MediaSoundPlayer::MediaSoundPlayer() = default;
MediaSoundPlayer::~MediaSoundPlayer() = default;

void MediaSoundPlayer::play(const QUrl &address) {
    ensurePlayer();
    m_player->stop();
    m_player->setSource(address);
    m_player->play();
}

void MediaSoundPlayer::ensurePlayer() {
    if (m_player) return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    // The player gets a plain pointer, so m_output is declared before m_player and is destroyed
    // after it.
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [this](QMediaPlayer::Error, const QString &reason) {
                         m_failures.report(m_player->source(), reason);
                     });
}

} // namespace nuvaro
