#pragma once

#include "app/sound_failure_log.h"
#include "core/sound_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace nuvaro {

// A sound player over Qt Multimedia. The player is made on the first sound, so a console that never
// plays one never opens an audio device. A sound that fails is still tried the next time (the service
// may have it by then), but reported once.
class MediaSoundPlayer : public SoundPlayer {
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;

    void play(const QUrl &address) override;

private:
    void ensurePlayer();

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    SoundFailureLog m_failures;
};

} // namespace nuvaro
