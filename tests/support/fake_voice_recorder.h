#pragma once

#include "ui/home/chat_screen/voice_recorder.h"

#include <utility>

namespace nuvaro::test {

// A recorder without a microphone: it records at once, and stopping hands back the clip it was given.
class FakeVoiceRecorder : public VoiceRecorder {
public:
    FakeVoiceRecorder(QByteArray clip, QObject *parent)
        : VoiceRecorder(QString(), parent)
        , m_clip(std::move(clip)) {}

    bool start() override {
        m_recording = true;
        return true;
    }
    void stop() override {
        if (std::exchange(m_recording, false)) Q_EMIT finished(m_clip);
    }
    void discard() override { m_recording = false; }

private:
    QByteArray m_clip;
    bool m_recording = false;
};

} // namespace nuvaro::test
