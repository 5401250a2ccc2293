#pragma once

#include <QUrl>

namespace nuvaro {

// Plays one short sound at a time: a new sound replaces one that is still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QUrl &address) = 0;
};

} // namespace nuvaro
