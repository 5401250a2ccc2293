/*
 * Checks voice playback, voice recording, reply box sizing, the emoji panel and the picture cache
 * behind a chat, without sound or network. Paired data slots supply rows of input and expected
 * results, and the slot of the same name runs once per row. Playback is driven through a scripted
 * player: the test issues presses and seeks, plays the player's reports by hand, then compares the
 * commands written down with the expected list. Emoji tests put a real panel into one shared
 * window, which must be exposed first, and read results back from the grid's model and the panel's
 * signals.
 */
#include "core/l10n/app_localizations.h"
#include "ui/home/chat_screen/chat_look.h"
#include "ui/home/chat_screen/emoji_panel.h"
#include "ui/home/chat_screen/player_widget.h"
#include "ui/home/chat_screen/reply_widget.h"
#include "ui/home/chat_screen/voice_playback.h"
#include "ui/home/chat_screen/voice_recorder.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/picture_cache.h"

#include <QAbstractItemModelTester>
#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace nuvaro;

namespace {

using Codec = QMediaFormat::AudioCodec;
using EncoderTable = VoiceRecorder::EncoderTable;

// A player that only writes down what it was told; the test plays its reports by hand.
class ScriptedPlayer : public VoicePlayback::Player {
public:
    // The list is borrowed, so it has to outlive the player. Tests declare it before the playback
    // object that ends up owning the player.
    explicit ScriptedPlayer(QStringList *calls)
        : m_calls(calls) {}

    // Only the last part of the address is written down, so ".../voice/a" becomes "load a" and the
    // expected lists stay short.
    void load(const QUrl &address) override { m_calls->append("load " + address.fileName()); }
    void play() override { m_calls->append(QStringLiteral("play")); }
    void pause() override { m_calls->append(QStringLiteral("pause")); }
    void stop() override { m_calls->append(QStringLiteral("stop")); }
    void seek(qint64 ms) override { m_calls->append(QStringLiteral("seek %1").arg(ms)); }

private:
    QStringList *m_calls;
};

// Folds state, position and length into one string, such as "playing 3000/12000", so a single
// comparison covers all three and a failure prints them together.
QString shown(const VoicePlayback &playback, const QString &id) {
    return QStringLiteral("%1 %2/%3")
        .arg(playback.isPlaying(id) ? QStringLiteral("playing") : QStringLiteral("paused"))
        .arg(playback.position(id))
        .arg(playback.duration(id));
}

// "press a", "seek b 4000", or what the player reports: "duration 12000", "position 3000", "end".
void runStep(VoicePlayback &playback, ScriptedPlayer &player, const QString &step) {
    // The words are indexed without a length check, so a step has to carry its arguments: one for
    // "press", "duration" and "position", two for "seek", none for "end".
    const QStringList words = step.split(u' ');
    if (words[0] == u"press") {
        playback.press(words[1], QUrl(QStringLiteral("https://files.example/voice/") + words[1]));
    } else if (words[0] == u"seek") {
        playback.seek(words[1], words[2].toLongLong());
    } else if (words[0] == u"duration") {
        // This and the two branches below speak as the player, reporting to the playback object;
        // "press" and "seek" above speak as the user.
        player.durationChanged(words[1].toLongLong());
    } else if (words[0] == u"position") {
        player.positionChanged(words[1].toLongLong());
    } else if (words[0] == u"end") {
        player.ended();
    } else {
        // QFAIL returns from this helper alone, so the caller has to ask whether the test has
        // failed before it runs the next step.
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Takes consecutive code points, so a shorter list is the beginning of a longer one: 28 from the
// default start are U+1F600 to U+1F61B. The expected results for the limit on recents rely on
// this.
QStringList distinctEmoji(int count, char32_t first = 0x1F600) {
    QStringList emoji;
    for (char32_t codePoint = first; emoji.size() < count; ++codePoint)
        emoji.append(QString::fromUcs4(&codePoint, 1));
    return emoji;
}

// Gives null when the panel has no table, and callers use the result unchecked.
QTableView *gridOf(EmojiPanel &panel) {
    return panel.findChild<QTableView *>();
}

// A row counts as a heading when its first cell carries a group icon, so no row numbers need to be
// known in advance.
bool isHeading(const QAbstractItemModel *model, int row) {
    return model->index(row, 0).data(EmojiPanel::kGroupIconRole).isValid();
}

// What the recent section shows, cell by cell: the emoji, or its notice.
QStringList recentCells(EmojiPanel &panel) {
    // Row 0 is the recent section's own heading, so reading starts at row 1 and stops at the next
    // heading. Empty cells, such as those filling up a last row, are left out.
    const QAbstractItemModel *model = gridOf(panel)->model();
    QStringList cells;
    for (int row = 1; row < model->rowCount() && !isHeading(model, row); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            if (!text.isEmpty()) cells.append(text);
        }
    }
    return cells;
}

// The emoji's cell in the groups below the recent section.
QModelIndex groupCellOf(EmojiPanel &panel, const QString &emoji) {
    // Searches from the bottom up, because an emoji may stand in the recents as well as in its
    // group, and the groups lie lower. An emoji found nowhere gives an invalid index.
    const QAbstractItemModel *model = gridOf(panel)->model();
    for (int row = model->rowCount() - 1; row > 0; --row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column).data().toString() == emoji) return model->index(row, column);
        }
    }
    return {};
}

void clickCell(QTableView *grid, const QModelIndex &index) {
    // Scrolling has to come first: visualRect answers in viewport coordinates, and a cell out of
    // view would put the click outside the viewport. The click goes to the viewport because that
    // is the widget in which an item view receives its mouse events.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

} // namespace

// Qt Test runs initTestCase before the tests and calls each slot ending in _data to fill the table
// for its namesake. Slots without such a partner run once.
class TestChatMedia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void picturesBeyondTheAllowanceLeaveTheOneDrawnLongestAgo();
    void voiceFormatChoice_data();
    void voiceFormatChoice();
    void recordingWithoutMicrophoneFails();
    void playback_data();
    void playback();
    void playerSliderSeeks_data();
    void playerSliderSeeks();
    void replyBoxWidth_data();
    void replyBoxWidth();
    void emojiRecents_data();
    void emojiRecents();
    void pickingMovesToTheFront_data();
    void pickingMovesToTheFront();
    void keyboardMovesAndPicks_data();
    void keyboardMovesAndPicks();
    void groupBarAndBackspace();

private:
    // The caller owns the panel although it is also a child of m_window. It is destroyed at the
    // end of the test and then drops out of the window's children, so it is not deleted twice.
    std::unique_ptr<EmojiPanel> shownPanel(const QStringList &recents,
                                           Qt::LayoutDirection direction = Qt::RightToLeft);

    QWidget m_window;
    // Panels are built from these texts, and the test of the empty recents compares against the
    // same object, so the wording of the notice is not repeated here.
    std::unique_ptr<AppLocalizations> m_texts =
        AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
};

void TestChatMedia::initTestCase() {
    AppFonts::load();
    m_window.resize(400, 300);
    m_window.show();
    // Clicks and cell geometry need a window that is really on screen. A failure here makes Qt
    // Test skip the test slots.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

std::unique_ptr<EmojiPanel> TestChatMedia::shownPanel(const QStringList &recents,
                                                      Qt::LayoutDirection direction) {
    auto panel = std::make_unique<EmojiPanel>(false, *m_texts, &m_window);
    panel->setLayoutDirection(direction);
    panel->setRecents(recents);
    panel->setGeometry(0, 0, 400, EmojiPanel::kHeight);
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    panel->show();
    return panel;
}

void TestChatMedia::voiceFormatChoice_data() {
    QTest::addColumn<EncoderTable>("encoders");
    QTest::addColumn<QMediaFormat::FileFormat>("container");
    QTest::addColumn<QMediaFormat::AudioCodec>("codec");
    QTest::addColumn<int>("sampleRate");
    // Opus is in this list on purpose: put into the MPEG-4 containers below, it shows that Opus
    // there does not win over Opus in Ogg.
    const QList<Codec> withoutAac{Codec::MP3, Codec::AC3, Codec::Opus, Codec::ALAC};

    // Two containers offer AAC here and the audio one is expected. MP3 standing before AAC shows
    // that the order within a codec list does not decide.
    QTest::newRow("AAC in m4a") << EncoderTable{{QMediaFormat::Mpeg4Audio, {Codec::MP3, Codec::AAC}},
                                                {QMediaFormat::MPEG4, {Codec::AAC}},
                                                {QMediaFormat::Ogg, {Codec::Opus, Codec::Vorbis}}}
                                << QMediaFormat::Mpeg4Audio << Codec::AAC << 44100;
    // Opus comes first in the list and Ogg is on offer too, yet AAC is still expected.
    QTest::newRow("AAC only in MPEG-4 video")
        << EncoderTable{{QMediaFormat::MPEG4, {Codec::Opus, Codec::AAC}}, {QMediaFormat::Ogg, {Codec::Opus}}}
        << QMediaFormat::MPEG4 << Codec::AAC << 44100;
    QTest::newRow("AAC in any container before Opus")
        << EncoderTable{{QMediaFormat::Matroska, {Codec::Opus, Codec::AAC}},
                        {QMediaFormat::Ogg, {Codec::Opus}}}
        << QMediaFormat::Matroska << Codec::AAC << 44100;
    // WebM offers Opus as well, but Ogg is the container expected. The rate goes up to 48000 with
    // Opus, while the other codecs in this table get 44100.
    QTest::newRow("no AAC: Opus in Ogg at its own rate")
        << EncoderTable{{QMediaFormat::Mpeg4Audio, withoutAac},
                        {QMediaFormat::MPEG4, withoutAac},
                        {QMediaFormat::WebM, {Codec::Opus, Codec::Vorbis}},
                        {QMediaFormat::Ogg, {Codec::FLAC, Codec::Opus, Codec::Vorbis}}}
        << QMediaFormat::Ogg << Codec::Opus << 48000;
    QTest::newRow("Vorbis without Opus")
        << EncoderTable{{QMediaFormat::MP3, {Codec::MP3}}, {QMediaFormat::Ogg, {Codec::Vorbis}}}
        << QMediaFormat::Ogg << Codec::Vorbis << 44100;
    QTest::newRow("whatever exists") << EncoderTable{{QMediaFormat::Wave, {Codec::Wave}},
                                                     {QMediaFormat::FLAC, {Codec::FLAC}}}
                                     << QMediaFormat::FLAC << Codec::FLAC << 44100;
    // A container with an empty codec list counts as no container at all, so the result equals
    // that of the empty table below.
    QTest::newRow("containers without codecs") << EncoderTable{{QMediaFormat::Mpeg4Audio, {}}}
                                               << QMediaFormat::UnspecifiedFormat << Codec::Unspecified << 0;
    QTest::newRow("nothing") << EncoderTable{} << QMediaFormat::UnspecifiedFormat << Codec::Unspecified << 0;
}

void TestChatMedia::voiceFormatChoice() {
    QFETCH(EncoderTable, encoders);
    QFETCH(QMediaFormat::FileFormat, container);
    QFETCH(QMediaFormat::AudioCodec, codec);
    QFETCH(int, sampleRate);
    const VoiceRecorder::Format chosen = VoiceRecorder::chooseFormat(encoders);
    QCOMPARE(chosen.container, container);
    QCOMPARE(chosen.codec, codec);
    QCOMPARE(chosen.sampleRate, sampleRate);
    // The bit rate follows validity: a usable choice has 128000, and an invalid one must carry 0
    // like its sample rate.
    QCOMPARE(chosen.bitRate, chosen.isValid() ? 128000 : 0);
}

void TestChatMedia::recordingWithoutMicrophoneFails() {
    // The failure can be provoked only where there is no audio input, so other machines skip the
    // test.
    if (!QMediaDevices::audioInputs().isEmpty()) QSKIP("this machine has a microphone");
    QTemporaryDir data;
    VoiceRecorder recorder(data.path());
    // The spy has to be attached before start(), since the failure is expected by the time start()
    // returns; no event loop runs in between.
    QSignalSpy failures(&recorder, &VoiceRecorder::failed);
    QVERIFY(!recorder.start());
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.first().first().value<VoiceRecorder::Reason>(), VoiceRecorder::Reason::NoMicrophone);
    QVERIFY(!recorder.isRecording());
    // A refused start must leave nothing behind, neither a file nor a folder.
    QVERIFY(QDir(data.path()).isEmpty());
}

// "calls" covers the commands of the whole run, "a" and "b" are the states after the last step,
// and "lastChanged" belongs to the last step alone. A message whose length is not known shows
// 200000.
void TestChatMedia::playback_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("lastChanged"); // the messages the last step reported

    const QStringList a3s{"press a", "duration 12000", "position 3000"};
    QTest::newRow("press plays from the start")
        << QStringList{"press a"} << QStringList{"load a", "play"} << "playing 0/200000"
        << "paused 0/200000" << QStringList{"a"};
    QTest::newRow("ticks show the position") << a3s << QStringList{"load a", "play"} << "playing 3000/12000"
                                             << "paused 0/200000" << QStringList{"a"};
    QTest::newRow("press again pauses")
        << a3s + QStringList{"press a"} << QStringList{"load a", "play", "pause"} << "paused 3000/12000"
        << "paused 0/200000" << QStringList{"a"};
    QTest::newRow("press resumes") << a3s + QStringList{"press a", "press a"}
                                   << QStringList{"load a", "play", "pause", "play"} << "playing 3000/12000"
                                   << "paused 0/200000" << QStringList{"a"};
    // No duration was ever reported, so the third press cannot simply resume: it loads and plays
    // from 0 again.
    QTest::newRow("unknown length loads again")
        << QStringList{"press a", "press a", "press a"}
        << QStringList{"load a", "play", "pause", "load a", "play"} << "playing 0/200000"
        << "paused 0/200000" << QStringList{"a"};
    // Pausing at 12100 of 12400 leaves 300 ms, less than a second, so the next press starts over.
    // The length already learned stays 12400.
    QTest::newRow("in the last second loads again")
        << QStringList{"press a", "duration 12400", "position 12100", "press a", "press a"}
        << QStringList{"load a", "play", "pause", "load a", "play"} << "playing 0/12400"
        << "paused 0/200000" << QStringList{"a"};
    QTest::newRow("the end rewinds and shows stopped")
        << QStringList{"press a", "duration 12000", "position 11900", "end"}
        << QStringList{"load a", "play", "stop"} << "paused 0/12000"
        << "paused 0/200000" << QStringList{"a"};
    // Unlike the two rows that load again, the file is still loaded after the end, so "play" alone
    // is enough.
    QTest::newRow("press after the end plays again")
        << QStringList{"press a", "duration 12000", "position 11900", "end", "press a"}
        << QStringList{"load a", "play", "stop", "play"} << "playing 0/12000"
        << "paused 0/200000" << QStringList{"a"};
    // The first message is stopped before the second is loaded, and it loses both its position and
    // its learned length, going back to 0/200000. Both messages are reported because both look
    // different now.
    QTest::newRow("another message takes over")
        << a3s + QStringList{"press b"} << QStringList{"load a", "play", "stop", "load b", "play"}
        << "paused 0/200000"
        << "playing 0/200000" << QStringList{"a", "b"};
    // The new position shows at once, without waiting for the player to report it.
    QTest::newRow("seek moves the current one")
        << QStringList{"press a", "duration 12000", "seek a 6000"}
        << QStringList{"load a", "play", "seek 6000"} << "playing 6000/12000"
        << "paused 0/200000" << QStringList{"a"};
    QTest::newRow("seek while paused, then resume")
        << QStringList{"press a", "duration 12000", "press a", "seek a 5000", "press a"}
        << QStringList{"load a", "play", "pause", "seek 5000", "play"} << "playing 5000/12000"
        << "paused 0/200000" << QStringList{"a"};
    // Seeking on b stops a and remembers 4000 for b, but loads nothing until b is pressed.
    QTest::newRow("seek on another waits for its press")
        << QStringList{"press a", "seek b 4000"} << QStringList{"load a", "play", "stop"} << "paused 0/200000"
        << "paused 4000/200000" << QStringList{"a", "b"};
    // The remembered position is applied between load and play. Only b is reported, since a was
    // already reset by the seek one step earlier.
    QTest::newRow("its press loads, seeks and plays")
        << QStringList{"press a", "seek b 4000", "press b"}
        << QStringList{"load a", "play", "stop", "load b", "seek 4000", "play"} << "paused 0/200000"
        << "playing 4000/200000" << QStringList{"b"};
}

void TestChatMedia::playback() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, lastChanged);
    QStringList made;
    auto scripted = std::make_unique<ScriptedPlayer>(&made);
    // The reference is taken before the move, because afterwards the pointer is empty and the
    // playback object owns the player. It stays valid as long as that object lives.
    ScriptedPlayer &player = *scripted;
    VoicePlayback playback(std::move(scripted));
    QSignalSpy changes(&playback, &VoicePlayback::changed);
    for (const QString &step : steps) {
        // Clearing before each step leaves only the last step's reports in the spy when the loop
        // ends.
        changes.clear();
        runStep(playback, player, step);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(made, calls);
    QCOMPARE(shown(playback, QStringLiteral("a")), a);
    QCOMPARE(shown(playback, QStringLiteral("b")), b);
    QStringList reported;
    for (const auto &change : changes)
        reported.append(change.first().toString());
    // One step may report a message more than once, and two messages in either order. Neither
    // matters here, so the list is reduced to a sorted set.
    reported.removeDuplicates();
    reported.sort();
    QCOMPARE(reported, lastChanged);
}

// The position is the share of the slider's 192 pixels times the length: 96 pixels in is half, so
// 100000 of the assumed 200000. Points outside the slider are held to its nearer end.
void TestChatMedia::playerSliderSeeks_data() {
    QTest::addColumn<bool>("known"); // the message's file is loaded and said how long it is
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("seek");
    // The content is 236 wide from 0: the button takes 36, the slider the 192 after an 8 gap (43..234).
    QTest::newRow("middle of an unknown length") << false << 43 + 96 << qint64(100000);
    QTest::newRow("start") << false << 43 << qint64(0);
    QTest::newRow("before the slider is its start") << false << 0 << qint64(0);
    QTest::newRow("past the end is the end") << false << 500 << qint64(200000);
    // 48 of 192 pixels is a quarter, and a quarter of the reported 8000 is 2000.
    QTest::newRow("a quarter of a known length") << true << 43 + 48 << qint64(2000);
}

void TestChatMedia::playerSliderSeeks() {
    QFETCH(bool, known);
    QFETCH(int, x);
    QFETCH(qint64, seek);
    QStringList made;
    auto scripted = std::make_unique<ScriptedPlayer>(&made);
    ScriptedPlayer &player = *scripted;
    VoicePlayback playback(std::move(scripted));
    // The press has to come first: it makes "a" the current message, to which the reported length
    // then belongs. Otherwise the assumed 200000 applies.
    if (known) {
        playback.press(QStringLiteral("a"), QUrl(QStringLiteral("https://files.example/a.aac")));
        player.durationChanged(8000);
    }
    ChatLook look;
    // The look holds a plain pointer, so the playback object is declared earlier and is destroyed
    // later than both the look and the widget.
    look.playback = &playback;
    const PlayerWidget widget(look);
    const PlayerWidget::Parts parts = PlayerWidget::parts(QRect(0, 0, 236, PlayerWidget::kHeight));
    QCOMPARE(parts.play, QRect(0, 0, 36, 36));
    QCOMPARE(widget.seekAt(parts, QStringLiteral("a"), QPoint(x, 18)), seek);
}

// The width is 11 per character, plus 60 for a file's icon, held between 100 and the given limit.
// Four letters would need 44 and get 100; 20 letters and an icon get 220 + 60 = 280; 80 letters
// would need 880 and get 376.
void TestChatMedia::replyBoxWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("width");
    QTest::newRow("short text keeps the least") << QStringLiteral("سلام") << QString() << 100;
    QTest::newRow("11 per character") << QString(20, QLatin1Char('a')) << QString() << 220;
    QTest::newRow("a file's name has room for its icon")
        << QString(20, QLatin1Char('a')) << QStringLiteral("insert_drive_file") << 280;
    QTest::newRow("a picture's line has not") << QString(20, QLatin1Char('a')) << QStringLiteral("photo") << 220;
    QTest::newRow("never past the bubble") << QString(80, QLatin1Char('a')) << QString() << 376;
}

void TestChatMedia::replyBoxWidth() {
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(int, width);
    QCOMPARE(ReplyWidget::width({text, icon}, 376), width);
}

void TestChatMedia::emojiRecents_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("recents");
    QTest::newRow("none: the notice") << QStringList{} << QStringList{};
    // The second cat and the second face are dropped, and so is the empty string, which would
    // otherwise take up a cell.
    QTest::newRow("first of each kept in order")
        << QStringList{"😀", "🐱", "😀", "", "🍕", "🐱"} << QStringList{"😀", "🐱", "🍕"};
    QTest::newRow("at most 28") << distinctEmoji(35) << distinctEmoji(28);
}

void TestChatMedia::emojiRecents() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, recents);
    auto panel = shownPanel({});
    // Attached while the recents are still empty, the tester watches the model through the change
    // made by setRecents and reports broken model rules as test failures.
    QAbstractItemModelTester tester(gridOf(*panel)->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    panel->setRecents(stored);
    QCOMPARE(panel->recents(), recents);
    QCOMPARE(recentCells(*panel), recents.isEmpty() ? QStringList{m_texts->chatNoRecents()} : recents);
    QTableView *grid = gridOf(*panel);
    // The notice is a single cell stretched over the full width of the grid.
    if (recents.isEmpty()) QCOMPARE(grid->columnSpan(1, 0), EmojiPanel::kColumns);
    // Below the recent section the groups begin with the smileys and end with the flags.
    const int recentRows =
        recents.isEmpty() ? 1 : int((recents.size() + EmojiPanel::kColumns - 1) / EmojiPanel::kColumns);
    // Row 0 is the recent heading and the recent rows follow it, so the next heading stands at 1 +
    // recentRows.
    QCOMPARE(grid->model()->index(1 + recentRows, 0).data(EmojiPanel::kGroupIconRole).toString(),
             QStringLiteral("emoji_emotions"));
    QVERIFY(groupCellOf(*panel, QStringLiteral("😀")).isValid());
    QVERIFY(groupCellOf(*panel, QStringLiteral("🇮🇷")).isValid());
    // Characters that default to text would come out as black glyphs, a bare skin tone as a swatch.
    QVERIFY(!groupCellOf(*panel, QStringLiteral("☺")).isValid());
    QVERIFY(!groupCellOf(*panel, QStringLiteral("🏻")).isValid());
}

void TestChatMedia::pickingMovesToTheFront_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<QStringList>("recents");
    QTest::newRow("a new one goes first") << QStringList{"🐱", "🍕"} << "😀" << QStringList{"😀", "🐱", "🍕"};
    QTest::newRow("a known one moves up") << QStringList{"🐱", "😀", "🍕"} << "😀" << QStringList{"😀", "🐱", "🍕"};
    // The stored list is full with 28. The rocket is not among them, so it pushes out the last
    // one, U+1F61B, and the first 27 move back by one place.
    QTest::newRow("the oldest falls off") << distinctEmoji(28) << "🚀" << QStringList{"🚀"} + distinctEmoji(27);
}

void TestChatMedia::pickingMovesToTheFront() {
    QFETCH(QStringList, stored);
    QFETCH(QString, emoji);
    QFETCH(QStringList, recents);
    auto panel = shownPanel(stored);
    QSignalSpy picks(panel.get(), &EmojiPanel::picked);
    QSignalSpy recentChanges(panel.get(), &EmojiPanel::recentsChanged);
    // The click goes to the cell in the group even when the emoji is also among the recents, so
    // each row of the table takes the same path.
    const QModelIndex cell = groupCellOf(*panel, emoji);
    QVERIFY(cell.isValid());
    clickCell(gridOf(*panel), cell);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.first().first().toString(), emoji);
    QCOMPARE(recentChanges.count(), 1);
    // The signal carries the complete new list, not just the emoji picked, and it already has the
    // new order while the grid still shows the old one.
    QCOMPARE(recentChanges.first().first().toStringList(), recents);
    // While open the cells stay put under the pointer; the next opening shows the new order.
    QCOMPARE(recentCells(*panel), stored);
    panel->hide();
    panel->show();
    QCOMPARE(recentCells(*panel), recents);
}

void TestChatMedia::keyboardMovesAndPicks_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("forward"); // the arrow that moves to the next emoji in reading order
    QTest::newRow("right to left") << Qt::RightToLeft << int(Qt::Key_Left);
    QTest::newRow("left to right") << Qt::LeftToRight << int(Qt::Key_Right);
}

void TestChatMedia::keyboardMovesAndPicks() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, forward);
    auto panel = shownPanel({QStringLiteral("🐱"), QStringLiteral("🍕")}, direction);
    QTableView *grid = gridOf(*panel);
    const QAbstractItemModel *model = grid->model();
    // Comparing where the first two cells are drawn proves that the direction reached the grid
    // before any arrow key is tried.
    const bool firstOnTheRight =
        grid->visualRect(model->index(1, 0)).x() > grid->visualRect(model->index(1, 1)).x();
    QCOMPARE(firstOnTheRight, direction == Qt::RightToLeft);
    QSignalSpy picks(panel.get(), &EmojiPanel::picked);
    grid->setFocus();
    grid->setCurrentIndex(model->index(1, 0));
    // From the cat at column 0, one step forward lands on the pizza at column 1, which Return then
    // picks.
    QTest::keyClick(grid, Qt::Key(forward));
    QTest::keyClick(grid, Qt::Key_Return);
    // Down from the recent row steps over the smileys' heading onto their first row.
    QTest::keyClick(grid, Qt::Key_Down);
    // Enter is the keypad's key, so both ways of confirming are covered by the two picks.
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(picks.count(), 2);
    QCOMPARE(picks.at(0).first().toString(), QStringLiteral("🍕"));
    QVERIFY(isHeading(model, 2));
    // Two recents fill one row, so row 2 is the heading and row 3 the first row of smileys. The
    // column stays 1, as the next check expects.
    QCOMPARE(grid->currentIndex().row(), 3);
    QCOMPARE(picks.at(1).first().toString(), model->index(3, 1).data().toString());
}

void TestChatMedia::groupBarAndBackspace() {
    auto panel = shownPanel({});
    QSignalSpy backspaces(panel.get(), &EmojiPanel::backspacePressed);
    auto *backspace = panel->findChild<QToolButton *>(QStringLiteral("backspace"));
    QVERIFY(backspace);
    QTest::mouseClick(backspace, Qt::LeftButton);
    QCOMPARE(backspaces.count(), 1);

    QTableView *grid = gridOf(*panel);
    // Each name serves twice: as the object name of the button in the bar and as the icon stored
    // in the group's heading.
    for (const QString &group : {QStringLiteral("emoji_nature"), QStringLiteral("emoji_food_beverage")}) {
        auto *button = panel->findChild<QToolButton *>(group);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The row touching the top edge must be the group's heading right after the click, so the
        // jump has to be finished by then. If there were no row there, the index would be invalid
        // and the comparison would fail.
        const int top = grid->rowAt(0);
        QCOMPARE(grid->model()->index(top, 0).data(EmojiPanel::kGroupIconRole).toString(), group);
    }
}

void TestChatMedia::picturesBeyondTheAllowanceLeaveTheOneDrawnLongestAgo() {
    PictureCache pictures;
    // With four bytes per pixel, 256 x 256 takes 262144 bytes, so exactly four such pictures fit
    // into 1048576.
    pictures.setMostBytes(1024 * 1024);
    QPixmap quarter(256, 256); // a quarter of the allowance
    quarter.fill(Qt::red);
    const auto address = [](int n) { return QUrl(QStringLiteral("test:picture%1").arg(n)); }; // never fetched
    for (int n = 0; n < 4; ++n)
        pictures.keep(address(n), quarter);
    QVERIFY(!pictures.picture(address(0)).isNull()); // drawn again: the newest now
    // The fifth picture needs room. Picture 0 was just looked up, which counts as drawing it, so
    // picture 1 is now the oldest and has to go.
    pictures.keep(address(4), quarter);
    QVERIFY(!pictures.picture(address(0)).isNull());
    QVERIFY(pictures.picture(address(1)).isNull());
    for (int n = 5; n < 40; ++n)
        pictures.keep(address(n), quarter);
    // However many pictures pass through, the total settles at the allowance itself: four
    // quarters, the newest among them.
    QCOMPARE(pictures.heldBytes(), qint64(1024 * 1024));
    QVERIFY(!pictures.picture(address(39)).isNull());
    // One picture larger than the whole allowance is held on its own.
    QPixmap huge(1024, 1024);
    huge.fill(Qt::blue);
    // At four bytes per pixel this is 4 MiB, four times the allowance. Dropping it for its size
    // would leave nothing to draw.
    pictures.keep(address(99), huge);
    QVERIFY(!pictures.picture(address(99)).isNull());
}

// Creates the QApplication that the widgets and pixmaps need and runs the slots. The class is
// declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestChatMedia)
#include "tst_chat_media.moc"
