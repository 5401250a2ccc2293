/*
 * Keeps the playback state of one current message and drives a single player for it. A press or
 * seek on another message goes through makeCurrent(), which stops and resets the old one;
 * loadAndPlay() then puts a file into the player. The player's reports come back through the
 * callbacks set in listenTo(), and a change of state ends in changed() with the id of the message
 * concerned. Reports count only while m_loaded is set, so those arriving between leaving one file
 * and loading the next are dropped.
 */
#include "ui/home/chat_screen/voice_playback.h"

#include "core/log_categories.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include <utility>

namespace nuvaro {

namespace {

constexpr qint64 kSecond = 1000;

// The player over Qt Multimedia.
class MediaVoicePlayer : public VoicePlayback::Player {
public:
    MediaVoicePlayer() {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_reports,
                         [this](qint64 ms) { positionChanged(ms); });
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_reports,
                         [this](qint64 ms) { durationChanged(ms); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_reports,
                         [this](QMediaPlayer::PlaybackState state) {
                             playingChanged(state == QMediaPlayer::PlayingState);
                         });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_reports,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) ended();
                         });
        QObject::connect(&m_player, &QMediaPlayer::seekableChanged, &m_reports,
                         [this](bool seekable) { applyPendingSeek(seekable); });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_reports,
                         [](QMediaPlayer::Error error, const QString &text) {
                             qCWarning(lcVoice) << "Voice message playback failed:" << error << text;
                         });
    }

    void load(const QUrl &address) override {
        // A seek still waiting belongs to the former file and must not land in the new one.
        m_pendingSeek.reset();
        m_player.setSource(address);
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void seek(qint64 ms) override {
        // A file still loading cannot seek yet; the position waits until it can.
        if (m_player.isSeekable()) {
            m_player.setPosition(ms);
        } else {
            m_pendingSeek = ms;
        }
    }

private:
    void applyPendingSeek(bool seekable) {
        // Emptying the value as it is used keeps a later seekable report from jumping back to the
        // same place.
        if (seekable && m_pendingSeek) m_player.setPosition(*std::exchange(m_pendingSeek, std::nullopt));
    }

    QAudioOutput m_output;
    QMediaPlayer m_player;
    std::optional<qint64> m_pendingSeek;
    QObject m_reports; // goes first, taking the connections with it before the player is torn down
};

} // namespace

VoicePlayback::VoicePlayback(QObject *parent)
    : QObject(parent) {}

VoicePlayback::VoicePlayback(std::unique_ptr<Player> player, QObject *parent)
    : QObject(parent)
    , m_player(std::move(player)) {
    if (m_player) listenTo(*m_player);
}

VoicePlayback::~VoicePlayback() {
    // The player may still report while it goes; the state it would write to must outlive it.
    m_player.reset();
}

void VoicePlayback::press(const QString &messageId, const QUrl &address) {
    if (messageId != m_current) {
        makeCurrent(messageId);
        loadAndPlay(address);
    } else if (m_playing) {
        player().pause();
        show(false, m_position);
    } else if (canResume()) {
        player().play();
        show(true, m_position);
    } else {
        // Also the way for a message that was sought before its first press: it is current but not
        // loaded, and loadAndPlay() applies the waiting position.
        loadAndPlay(address);
    }
}

void VoicePlayback::seek(const QString &messageId, qint64 ms) {
    if (messageId != m_current) makeCurrent(messageId);
    if (m_loaded) {
        player().seek(ms);
    } else {
        m_pendingSeek = ms; // applied once the file is loaded on the next press
    }
    // Shows the target at once instead of waiting for the player to report it.
    show(m_playing, ms);
}

void VoicePlayback::stop() {
    if (m_loaded) player().stop();
    show(false, 0);
}

bool VoicePlayback::isPlaying(const QString &messageId) const {
    return messageId == m_current && m_playing;
}

qint64 VoicePlayback::position(const QString &messageId) const {
    return messageId == m_current ? m_position : 0;
}

qint64 VoicePlayback::duration(const QString &messageId) const {
    return messageId == m_current && m_duration > 0 ? m_duration : kUnknownDuration;
}

// Makes the player on first use, so code that merely stops or resets checks m_loaded first and
// does not create one just to stop it.
VoicePlayback::Player &VoicePlayback::player() {
    if (!m_player) {
        m_player = std::make_unique<MediaVoicePlayer>();
        listenTo(*m_player);
    }
    return *m_player;
}

void VoicePlayback::listenTo(Player &player) {
    player.positionChanged = [this](qint64 ms) { onPosition(ms); };
    player.durationChanged = [this](qint64 ms) { onDuration(ms); };
    player.playingChanged = [this](bool playing) {
        if (m_loaded) show(playing, m_position);
    };
    player.ended = [this] { onEnded(); };
}

void VoicePlayback::makeCurrent(const QString &messageId) {
    if (m_loaded) player().stop(); // still about the message being left
    const QString previous = std::exchange(m_current, messageId);
    m_loaded = false;
    m_playing = false;
    m_position = 0;
    m_duration = 0;
    m_pendingSeek.reset();
    // Sent after the reset, so a listener asking about the old message finds it stopped at 0.
    if (!previous.isEmpty()) Q_EMIT changed(previous);
}

void VoicePlayback::loadAndPlay(const QUrl &address) {
    Player &target = player();
    m_loaded = true; // before loading: what the player reports from here on is about this file
    m_position = 0;
    target.load(address);
    if (m_pendingSeek) {
        m_position = *m_pendingSeek;
        // load() drops a waiting seek in the media player, so this has to come after it.
        target.seek(*std::exchange(m_pendingSeek, std::nullopt));
    }
    target.play();
    m_playing = true;
    // Signalled directly: the fields are already set, so show() would see no change.
    Q_EMIT changed(m_current);
}

bool VoicePlayback::canResume() const {
    // Compared in whole seconds, because a player may halt just short of the length. With a length
    // of 12900 ms, a pause at 11900 resumes (11 against 12), while one at 12400 counts as the end
    // and the file is loaded again. An unknown length also means loading again.
    return m_loaded && m_duration > 0 && m_position / kSecond != m_duration / kSecond;
}

void VoicePlayback::show(bool playing, qint64 position) {
    // When the player confirms what press() or seek() already showed, the repeat ends here without
    // another signal.
    if (playing == m_playing && position == m_position) return;
    m_playing = playing;
    m_position = position;
    if (!m_current.isEmpty()) Q_EMIT changed(m_current);
}

void VoicePlayback::onPosition(qint64 ms) {
    if (m_loaded) show(m_playing, ms);
}

void VoicePlayback::onDuration(qint64 ms) {
    // Loading a file reports 0 first; the last known length stays until the real one arrives.
    if (!m_loaded || ms <= 0 || ms == m_duration) return;
    m_duration = ms;
    Q_EMIT changed(m_current);
}

void VoicePlayback::onEnded() {
    if (!m_loaded) return;
    // Back to the start with the file still loaded, so the next press replays a message of a
    // second or longer without loading it again.
    player().stop();
    show(false, 0);
}

} // namespace nuvaro
