#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace nuvaro {

// The one player behind all voice messages of a chat list. The list paints its messages itself, so it
// asks here for the state of each one and passes presses and seeks on; only the current message plays,
// every other one shows as stopped at its start.
class VoicePlayback : public QObject {
    Q_OBJECT
public:
    // Shown as a message's length until its file is loaded and says otherwise.
    static constexpr qint64 kUnknownDuration = 200000;

    // The media player underneath, reduced to what the rules above need; tests give a scripted one.
    class Player {
    public:
        virtual ~Player() = default;
        virtual void load(const QUrl &address) = 0;
        virtual void play() = 0;
        virtual void pause() = 0;
        virtual void stop() = 0; // also back to the start
        virtual void seek(qint64 ms) = 0;

        // Set by VoicePlayback; the player calls them as its own state moves.
        std::function<void(qint64)> positionChanged;
        std::function<void(qint64)> durationChanged;
        std::function<void(bool)> playingChanged;
        std::function<void()> ended;
    };

    // The player over Qt Multimedia is made on the first press, so a chat that is only read never opens
    // an audio device.
    explicit VoicePlayback(QObject *parent = nullptr);
    explicit VoicePlayback(std::unique_ptr<Player> player, QObject *parent = nullptr);
    ~VoicePlayback() override;

    void press(const QString &messageId, const QUrl &address);
    void seek(const QString &messageId, qint64 ms);
    void stop();

    bool isPlaying(const QString &messageId) const;
    qint64 position(const QString &messageId) const;
    qint64 duration(const QString &messageId) const;

Q_SIGNALS:
    void changed(const QString &messageId);

private:
    Player &player();
    void listenTo(Player &player);
    void makeCurrent(const QString &messageId);
    void loadAndPlay(const QUrl &address);
    bool canResume() const;
    void show(bool playing, qint64 position);
    void onPosition(qint64 ms);
    void onDuration(qint64 ms);
    void onEnded();

    std::unique_ptr<Player> m_player;
    QString m_current;
    bool m_loaded = false; // the current message's file is in the player
    bool m_playing = false;
    qint64 m_position = 0;
    qint64 m_duration = 0; // 0 while unknown
    std::optional<qint64> m_pendingSeek;
};

} // namespace nuvaro
