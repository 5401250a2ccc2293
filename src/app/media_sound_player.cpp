#include "app/media_sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace nuvaro {

MediaSoundPlayer::MediaSoundPlayer() = default;
MediaSoundPlayer::~MediaSoundPlayer() = default;

void MediaSoundPlayer::play(const QUrl &address) {
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    m_player->stop();
    m_player->setSource(address);
    m_player->play();
}

} // namespace nuvaro
