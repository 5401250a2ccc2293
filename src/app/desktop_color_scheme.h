#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QString>

namespace nuvaro {

// The colour scheme the desktop prefers, as its settings portal on the session bus tells it, and every
// change of it. Nothing waits on the portal: without one, or with one that does not answer in time, the
// scheme is "no preference"; without a session bus at all it is that at once.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    // The portal's own numbers.
    enum class Scheme : uint { NoPreference = 0, Dark = 1, Light = 2 };

    static constexpr int kAnswerMs = 2000;

    explicit DesktopColorScheme(QObject *parent = nullptr);
    DesktopColorScheme(const QDBusConnection &bus, int answerMs, QObject *parent = nullptr);

    // Asks the portal once; settled() follows when it answered, refused or did not answer in time.
    void read();
    // Runs the event loop until the first read settled or `ms` passed; true when it settled.
    bool waitSettled(int ms);

    Scheme scheme() const { return m_scheme; }
    bool prefersDark() const { return m_scheme == Scheme::Dark; }
    bool isSettled() const { return m_settled; }

Q_SIGNALS:
    void settled();
    void schemeChanged(nuvaro::DesktopColorScheme::Scheme scheme);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value,
                          const QDBusMessage &signal);

private:
    void ask(const QString &method);
    void take(const QVariant &value);
    void settle();

    QDBusConnection m_bus;
    QString m_portal; // the unique name of the portal's owner, once known
    int m_answerMs;
    Scheme m_scheme = Scheme::NoPreference;
    bool m_settled = false;
};

} // namespace nuvaro
