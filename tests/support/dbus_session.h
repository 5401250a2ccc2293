#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace nuvaro::test {

// A private D-Bus session bus of its own dbus-daemon, so a test never talks to the desktop it runs on.
// It stops with the object.
//
// Named connections reach it with QDBusConnection::connectToBus(address(), name). For code that uses
// QDBusConnection::sessionBus(), the test sets DBUS_SESSION_BUS_ADDRESS to address() before the first use
// of the session bus anywhere in the process: Qt reads the variable once and keeps that connection.
class DbusSession {
public:
    DbusSession() { start(); }
    ~DbusSession() { stop(); }
    DbusSession(const DbusSession &) = delete;
    DbusSession &operator=(const DbusSession &) = delete;

    bool isRunning() const { return !m_address.isEmpty() && m_process.state() == QProcess::Running; }
    QString address() const { return m_address; }
    // Why it did not start, for a test's failure message.
    QString errorString() const { return m_error; }

    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    void start() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            m_error = QStringLiteral("dbus-daemon is not installed (Debian package \"dbus\")");
            return;
        }
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary directory: ") + m_dir.errorString();
            return;
        }
        // Our own configuration rather than the system's session one: that one lists the installed
        // service files, and a test asking for a missing service would start the real one instead.
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("cannot write ") + config;
            return;
        }
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>unix:dir=" +
                   m_dir.path().toHtmlEscaped().toUtf8() +
                   "</listen>\n"
                   "  <auth>EXTERNAL</auth>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n");
        file.close();

        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address=1")});
        if (!m_process.waitForStarted(10000)) {
            m_error = QStringLiteral("dbus-daemon did not start: ") + m_process.errorString();
            return;
        }
        // The address is printed once the bus listens, so a client can connect as soon as it is read.
        const QDeadlineTimer deadline(10000);
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
            m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        if (!m_process.canReadLine()) {
            m_error = QStringLiteral("dbus-daemon gave no address: ") +
                      QString::fromLocal8Bit(m_process.readAllStandardError());
            stop();
            return;
        }
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    QString m_error;
};

} // namespace nuvaro::test
