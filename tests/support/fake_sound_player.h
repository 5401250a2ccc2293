#pragma once

#include "core/sound_player.h"

#include <QStringList>

namespace nuvaro::test {

// A player that only remembers what it was asked to play.
class FakeSoundPlayer : public SoundPlayer {
public:
    explicit FakeSoundPlayer(QStringList &played)
        : m_played(played) {}
    void play(const QUrl &address) override { m_played.append(address.toString()); }

private:
    QStringList &m_played;
};

} // namespace nuvaro::test
