#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QObject>
#include <QString>

#include <memory>

class QAudioInput;
class QMediaCaptureSession;
class QTemporaryFile;

namespace nuvaro {

// Records the operator's voice message from the default microphone into a private file in the data
// directory and hands back its bytes. The audio objects live only while a recording does, so a console
// that never records never opens a capture device.
class VoiceRecorder : public QObject {
    Q_OBJECT
public:
    enum class Reason { NoMicrophone, NoEncoder, DeviceError };
    Q_ENUM(Reason)

    // How a recording is encoded; an invalid one means the machine cannot encode audio at all.
    struct Format {
        QMediaFormat::FileFormat container = QMediaFormat::UnspecifiedFormat;
        QMediaFormat::AudioCodec codec = QMediaFormat::AudioCodec::Unspecified;
        int bitRate = 0;
        int sampleRate = 0;

        bool isValid() const { return container != QMediaFormat::UnspecifiedFormat; }
        bool operator==(const Format &other) const = default;
    };
    // The audio codecs the machine can encode into each container.
    using EncoderTable = QMap<QMediaFormat::FileFormat, QList<QMediaFormat::AudioCodec>>;

    explicit VoiceRecorder(const QString &dataDirectory, QObject *parent = nullptr);
    ~VoiceRecorder() override;

    // The wanted AAC at 128 kbit/s and 44.1 kHz in an m4a file, or the nearest the table allows.
    static Format chooseFormat(const EncoderTable &encoders);
    static EncoderTable machineEncoders();
    // GStreamer ranks its libav AAC encoder below what Qt will pick, so without this the machine seems
    // to have no AAC at all. Takes effect only before the first multimedia object of the process.
    static void admitSoftwareAacEncoder();

    // False when no recording begins: failed() tells why, except while the last one is still being written.
    virtual bool start();
    // Ends the recording; finished() follows once the file is complete.
    virtual void stop();
    // Ends the recording and throws it away, without a signal.
    virtual void discard();
    bool isRecording() const { return m_phase == Phase::Recording; }
    // The usual file extension of the chosen format, without the dot.
    QString suffix() const;

Q_SIGNALS:
    void finished(const QByteArray &bytes);
    void failed(nuvaro::VoiceRecorder::Reason reason);

private:
    enum class Phase { Idle, Recording, Finishing, Discarding };

    static const Format &machineFormat();
    bool fail(Reason reason);
    bool openFile(const Format &format);
    void makeRecorder();
    void configure(const Format &format);
    void stopRecorder(Phase next);
    void onStateChanged(QMediaRecorder::RecorderState state);
    void onError(QMediaRecorder::Error error, const QString &description);
    QByteArray readRecording() const;
    void endRecording();
    void removeFiles();

    QString m_directory;
    Phase m_phase = Phase::Idle;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
};

} // namespace nuvaro
