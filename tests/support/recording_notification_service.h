#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace nuvaro::test {

// One Notify call as the service received it.
struct RecordedNotification {
    uint id = 0;
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

// Stands in for the desktop's notification server on a test bus: it records what clients ask to show and
// plays the operator's part (activating, closing) with the server's own signals. Its connection should be
// one of its own, so that what it sends reaches clients through the bus like a real server's would.
class RecordingNotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit RecordingNotificationService(const QDBusConnection &bus, QObject *parent = nullptr)
        : QObject(parent)
        , m_bus(bus) {
        m_registered = m_bus.registerObject(path(), this, QDBusConnection::ExportScriptableSlots) &&
                       m_bus.registerService(service());
    }

    ~RecordingNotificationService() override {
        m_bus.unregisterService(service());
        m_bus.unregisterObject(path());
    }

    static QString service() { return QStringLiteral("org.freedesktop.Notifications"); }
    static QString path() { return QStringLiteral("/org/freedesktop/Notifications"); }
    static QString interfaceName() { return QStringLiteral("org.freedesktop.Notifications"); }

    // Whether it owns the service name; a second server on the same bus would not.
    bool isRegistered() const { return m_registered; }

    const QList<RecordedNotification> &notifications() const { return m_notifications; }
    // The ids clients asked to close, in order.
    const QList<uint> &closeRequests() const { return m_closeRequests; }

    // What GetCapabilities answers; set before the client starts, as a real server's never change.
    void setCapabilities(const QStringList &capabilities) { m_capabilities = capabilities; }

    // While not answering, Notify calls are recorded but their replies held, as from a server that is
    // slow to answer; answering again sends the held replies.
    void setAnswering(bool answering) {
        m_answering = answering;
        if (!answering) return;
        for (const auto &[call, id] : std::as_const(m_held))
            m_bus.send(call.createReply(QVariant::fromValue(id)));
        m_held.clear();
    }

    // The operator activates a notification (clicks it, or one of its actions).
    void invoke(uint id, const QString &action = QStringLiteral("default")) {
        emitSignal(QStringLiteral("ActionInvoked"), {QVariant::fromValue(id), action});
    }

    // The operator answers in the notification's own field.
    void reply(uint id, const QString &text) {
        emitSignal(QStringLiteral("NotificationReplied"), {QVariant::fromValue(id), text});
    }

    // The notification goes away; 2 is "dismissed by the user".
    void close(uint id, uint reason = 2) {
        emitSignal(QStringLiteral("NotificationClosed"),
                   {QVariant::fromValue(id), QVariant::fromValue(reason)});
    }

Q_SIGNALS:
    void notified();

public Q_SLOTS:
    Q_SCRIPTABLE uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                             const QString &summary, const QString &body, const QStringList &actions,
                             const QVariantMap &hints, int expireTimeout) {
        // As real servers do, a replacement keeps the id of the notification it replaces.
        const uint id = replacesId != 0 && replacesId <= m_lastId ? replacesId : ++m_lastId;
        m_notifications.append(
            {id, appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        if (!m_answering) {
            setDelayedReply(true);
            m_held.append({message(), id});
        }
        Q_EMIT notified();
        return id;
    }

    Q_SCRIPTABLE QStringList GetCapabilities() { return m_capabilities; }

    Q_SCRIPTABLE QString GetServerInformation(QString &vendor, QString &version, QString &specVersion) {
        vendor = QStringLiteral("Nuvaro tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("recording-notification-service");
    }

    // 3 is "closed by a call to CloseNotification".
    Q_SCRIPTABLE void CloseNotification(uint id) {
        m_closeRequests.append(id);
        close(id, 3);
    }

private:
    void emitSignal(const QString &name, const QVariantList &arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(path(), interfaceName(), name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
    bool m_registered = false;
    bool m_answering = true;
    uint m_lastId = 0;
    QList<RecordedNotification> m_notifications;
    QList<uint> m_closeRequests;
    QStringList m_capabilities{QStringLiteral("body"), QStringLiteral("actions")};
    QList<std::pair<QDBusMessage, uint>> m_held;
};

} // namespace nuvaro::test
