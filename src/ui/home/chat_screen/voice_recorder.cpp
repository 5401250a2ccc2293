/*
 * Records one voice message at a time and delivers it as bytes, with m_phase deciding what each
 * report of the recorder means. start() picks the format, creates the file, builds the capture
 * objects and enters Recording. stop() and discard() only choose the next phase and ask the
 * recorder to stop; its stopped report reaches onStateChanged(), which reads the file, cleans up
 * and then signals. Errors take the shorter way through onError(). Both ways return to Idle before
 * cleaning up, so a recording ends exactly once.
 */
#include "ui/home/chat_screen/voice_recorder.h"

#include "core/log_categories.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QDir>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMimeType>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace nuvaro {

namespace {

using Container = QMediaFormat::FileFormat;
using Codec = QMediaFormat::AudioCodec;

constexpr int kBitRate = 128000;
constexpr int kSampleRate = 44100;
constexpr int kOpusSampleRate = 48000; // Opus has no 44.1 kHz mode

struct Candidate {
    Container container;
    Codec codec;
};

// Nearest to AAC in m4a first: what visitors' browsers and phones play back most surely.
constexpr Candidate kPreferred[] = {
    {QMediaFormat::Mpeg4Audio, Codec::AAC},  {QMediaFormat::MPEG4, Codec::AAC},
    {QMediaFormat::AAC, Codec::AAC},         {QMediaFormat::QuickTime, Codec::AAC},
    {QMediaFormat::Matroska, Codec::AAC},    {QMediaFormat::Ogg, Codec::Opus},
    {QMediaFormat::WebM, Codec::Opus},       {QMediaFormat::Matroska, Codec::Opus},
    {QMediaFormat::Ogg, Codec::Vorbis},      {QMediaFormat::WebM, Codec::Vorbis},
    {QMediaFormat::Matroska, Codec::Vorbis}, {QMediaFormat::MP3, Codec::MP3},
};

VoiceRecorder::Format formatOf(Container container, Codec codec) {
    return {container, codec, kBitRate, codec == Codec::Opus ? kOpusSampleRate : kSampleRate};
}

// A container missing from the table yields an empty codec list, so it simply counts as not
// encodable.
bool encodes(const VoiceRecorder::EncoderTable &encoders, const Candidate &candidate) {
    return encoders.value(candidate.container).contains(candidate.codec);
}

// The first pair in enum order, so the same machine always records the same way.
VoiceRecorder::Format anyFormat(const VoiceRecorder::EncoderTable &encoders) {
    for (auto entry = encoders.cbegin(); entry != encoders.cend(); ++entry) {
        // std::min_element gives the end iterator for an empty list, which must not be
        // dereferenced.
        if (entry->isEmpty()) continue;
        return formatOf(entry.key(), *std::min_element(entry->cbegin(), entry->cend()));
    }
    // The default Format has no container and so is invalid; start() turns it into NoEncoder.
    return {};
}

QString describe(const VoiceRecorder::Format &format) {
    if (!format.isValid()) return QStringLiteral("no audio encoder at all");
    return QStringLiteral("%1 in %2 at %3 bit/s, %4 Hz")
        .arg(QMediaFormat::audioCodecName(format.codec), QMediaFormat::fileFormatName(format.container))
        .arg(format.bitRate)
        .arg(format.sampleRate);
}

} // namespace

VoiceRecorder::VoiceRecorder(const QString &dataDirectory, QObject *parent)
    : QObject(parent)
    , m_directory(dataDirectory) {}

VoiceRecorder::~VoiceRecorder() {
    // Taking the recorder apart may still report a state change, which must not reach a half-gone object.
    if (m_recorder) m_recorder->disconnect(this);
    // Has to run while m_recorder still exists, because the recorder is asked where it really
    // wrote.
    removeFiles();
    m_session.reset();
    m_recorder.reset();
    m_input.reset();
}

// The order of kPreferred decides, not that of the table. A machine offering only Ogg with Vorbis
// and Opus fails all the AAC rows and gets Opus in Ogg at 48000 Hz. Pairs outside the list are
// used only when none of the listed ones fits.
VoiceRecorder::Format VoiceRecorder::chooseFormat(const EncoderTable &encoders) {
    for (const Candidate &candidate : kPreferred) {
        if (encodes(encoders, candidate)) return formatOf(candidate.container, candidate.codec);
    }
    return anyFormat(encoders);
}

VoiceRecorder::EncoderTable VoiceRecorder::machineEncoders() {
    EncoderTable encoders;
    const auto containers = QMediaFormat().supportedFileFormats(QMediaFormat::Encode);
    for (const Container container : containers) {
        const auto codecs = QMediaFormat(container).supportedAudioCodecs(QMediaFormat::Encode);
        if (!codecs.isEmpty()) encoders.insert(container, codecs);
    }
    return encoders;
}

void VoiceRecorder::admitSoftwareAacEncoder() {
    const QByteArray variable = QByteArrayLiteral("GST_PLUGIN_FEATURE_RANK");
    QByteArray ranks = qgetenv(variable.constData());
    if (ranks.contains("avenc_aac")) return; // whoever set it already decided
    // The variable is a comma-separated list, so existing entries are kept: "x264enc:NONE" becomes
    // "x264enc:NONE,avenc_aac:MARGINAL".
    if (!ranks.isEmpty()) ranks += ',';
    qputenv(variable.constData(), ranks + "avenc_aac:MARGINAL");
}

const VoiceRecorder::Format &VoiceRecorder::machineFormat() {
    // Worked out and logged once per process, so suffix() and every recording agree on the format.
    // An encoder rank changed after the first call no longer affects the choice.
    static const Format chosen = [] {
        const Format format = chooseFormat(machineEncoders());
        const Format wanted = formatOf(QMediaFormat::Mpeg4Audio, Codec::AAC);
        qCInfo(lcVoice).noquote() << "Voice messages: wanted" << describe(wanted) << "- using"
                                  << describe(format);
        return format;
    }();
    return chosen;
}

QString VoiceRecorder::suffix() const {
    const Format &format = machineFormat();
    // This names the recorded bytes for use elsewhere and may differ from the extension of the
    // temporary file, which openFile() takes from Qt's MIME type.
    switch (format.container) {
    case QMediaFormat::Mpeg4Audio:
    case QMediaFormat::MPEG4:
    case QMediaFormat::AAC: // Qt writes this one as MPEG-4 as well
        return QStringLiteral("m4a");
    case QMediaFormat::Ogg:
        return format.codec == Codec::Opus ? QStringLiteral("opus") : QStringLiteral("ogg");
    case QMediaFormat::Matroska:
        return QStringLiteral("mka");
    default:
        return QMediaFormat(format.container).mimeType().preferredSuffix();
    }
}

bool VoiceRecorder::start() {
    // Finishing and Discarding also refuse here, since the previous recording still owns the file
    // and the audio objects.
    if (m_phase != Phase::Idle) return false;
    // Without a microphone Qt records silence rather than failing.
    if (QMediaDevices::audioInputs().isEmpty()) return fail(Reason::NoMicrophone);
    const Format &format = machineFormat();
    if (!format.isValid()) return fail(Reason::NoEncoder);
    if (!openFile(format)) return fail(Reason::DeviceError);
    makeRecorder();
    configure(format);
    // Asked anew for each recording, so a changed default microphone is used from the next one on.
    m_input->setDevice(QMediaDevices::defaultAudioInput());
    m_recorder->setOutputLocation(QUrl::fromLocalFile(m_file->fileName()));
    // Set before record(), which may report an error before it returns: onError() ignores reports
    // in Idle and would leave the file and objects behind.
    m_phase = Phase::Recording;
    m_recorder->record();
    return m_phase == Phase::Recording; // an error may already have ended it
}

void VoiceRecorder::stop() {
    if (m_phase == Phase::Recording) stopRecorder(Phase::Finishing);
}

void VoiceRecorder::discard() {
    if (m_phase == Phase::Recording || m_phase == Phase::Finishing) stopRecorder(Phase::Discarding);
}

bool VoiceRecorder::fail(Reason reason) {
    Q_EMIT failed(reason);
    return false;
}

bool VoiceRecorder::openFile(const Format &format) {
    QDir().mkpath(m_directory);
    // The recorder appends its own extension to a name without it and would then write a second file
    // with default permissions, so the private file carries that extension from the start.
    const QString extension = QMediaFormat(format.container).mimeType().preferredSuffix();
    const QString name = extension.isEmpty() ? QStringLiteral("voice-XXXXXX") : "voice-XXXXXX." + extension;
    auto file = std::make_unique<QTemporaryFile>(QDir(m_directory).filePath(name));
    // QTemporaryFile creates it readable and writable by the owner only: it holds the operator's voice.
    if (!file->open()) {
        qCWarning(lcVoice) << "Voice recording: cannot create a file in" << m_directory
                           << file->errorString();
        return false;
    }
    // Closing keeps the file and its name; the recorder opens it by path. The QTemporaryFile stays
    // in m_file because destroying it deletes the file.
    file->close();
    m_file = std::move(file);
    return true;
}

void VoiceRecorder::makeRecorder() {
    m_session = std::make_unique<QMediaCaptureSession>();
    m_input = std::make_unique<QAudioInput>();
    m_recorder = std::make_unique<QMediaRecorder>();
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    connect(m_recorder.get(), &QMediaRecorder::recorderStateChanged, this, &VoiceRecorder::onStateChanged);
    connect(m_recorder.get(), &QMediaRecorder::errorOccurred, this, &VoiceRecorder::onError);
}

void VoiceRecorder::configure(const Format &format) {
    QMediaFormat mediaFormat(format.container);
    mediaFormat.setAudioCodec(format.codec);
    m_recorder->setMediaFormat(mediaFormat);
    // At 128000 bit/s a second of sound takes about 16000 bytes and a minute about 960 kB, plus
    // what the container adds.
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setAudioBitRate(format.bitRate);
    m_recorder->setAudioSampleRate(format.sampleRate);
    m_recorder->setAudioChannelCount(1);
}

void VoiceRecorder::stopRecorder(Phase next) {
    // The phase comes first, because onStateChanged() reads it and may run before stop() returns.
    // A discard() during Finishing thus turns a recording that was to be delivered into one that
    // is dropped.
    m_phase = next;
    // A recorder that has already stopped will report no further change, so the ending is run by
    // hand.
    if (m_recorder->recorderState() == QMediaRecorder::StoppedState) {
        onStateChanged(QMediaRecorder::StoppedState);
    } else {
        m_recorder->stop(); // the file is complete once the recorder reports it stopped
    }
}

void VoiceRecorder::onStateChanged(QMediaRecorder::RecorderState state) {
    if (state != QMediaRecorder::StoppedState || m_phase == Phase::Idle) return;
    // Idle from here on, so another stopped report during the cleanup is ignored.
    const Phase was = std::exchange(m_phase, Phase::Idle);
    // The bytes must be read before endRecording(), which deletes the file and gives up the
    // recorder.
    const QByteArray bytes = was == Phase::Discarding ? QByteArray() : readRecording();
    endRecording();
    if (was == Phase::Discarding) return;
    // An unreadable file also arrives here as empty bytes, so both cases are reported as a device
    // error.
    if (bytes.isEmpty()) {
        Q_EMIT failed(Reason::DeviceError);
    } else {
        // Signalled last, when the phase is Idle and the members are empty, so a receiver may call
        // start() straight away.
        Q_EMIT finished(bytes);
    }
}

void VoiceRecorder::onError(QMediaRecorder::Error error, const QString &description) {
    qCWarning(lcVoice) << "Voice recording failed:" << error << description;
    if (m_phase == Phase::Idle) return;
    // After discard() the caller expects no signal, not even for an error on the way out.
    const bool reported = m_phase != Phase::Discarding;
    m_phase = Phase::Idle;
    endRecording();
    if (reported) Q_EMIT failed(Reason::DeviceError);
}

QByteArray VoiceRecorder::readRecording() const {
    const QString actual = m_recorder->actualLocation().toLocalFile();
    // The recorder may have written somewhere other than asked; when it names no place, the
    // requested file is read.
    QFile file(actual.isEmpty() ? m_file->fileName() : actual);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVoice) << "Voice recording: cannot read" << file.fileName() << file.errorString();
        return {};
    }
    return file.readAll();
}

void VoiceRecorder::endRecording() {
    removeFiles();
    // Qt 6.4's GStreamer recorder stops at once when asked to record a second time, so every recording
    // gets objects of its own. They go later: this runs inside the recorder's own signal.
    m_recorder->disconnect(this);
    m_session.release()->deleteLater();
    m_recorder.release()->deleteLater();
    m_input.release()->deleteLater();
}

void VoiceRecorder::removeFiles() {
    const QString actual = m_recorder ? m_recorder->actualLocation().toLocalFile() : QString();
    // Deletes the recorder's output when it is not the temporary file; that one is removed by the
    // reset below.
    if (!actual.isEmpty() && (!m_file || actual != m_file->fileName())) QFile::remove(actual);
    m_file.reset();
}

} // namespace nuvaro
