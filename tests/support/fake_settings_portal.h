#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QString>

namespace nuvaro::test {

// Stands in for the desktop's settings portal on a test bus, holding one appearance setting: the colour
// scheme (0 no preference, 1 dark, 2 light). Its connection should be one of its own, so that its signals
// reach clients through the bus like the real portal's.
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    struct Behaviour {
        bool offersReadOne = true; // portals before version 2 have only Read
        bool answers = true;       // one that never answers holds its callers' replies
    };

    FakeSettingsPortal(const QDBusConnection &bus, uint scheme, Behaviour behaviour)
        : m_bus(bus)
        , m_scheme(scheme)
        , m_behaviour(behaviour) {
        m_registered = m_bus.registerObject(path(), this, QDBusConnection::ExportScriptableSlots) &&
                       m_bus.registerService(service());
    }
    ~FakeSettingsPortal() override {
        m_bus.unregisterService(service());
        m_bus.unregisterObject(path());
    }

    static QString service() { return QStringLiteral("org.freedesktop.portal.Desktop"); }
    static QString path() { return QStringLiteral("/org/freedesktop/portal/desktop"); }
    static QString interfaceName() { return QStringLiteral("org.freedesktop.portal.Settings"); }

    bool isRegistered() const { return m_registered; }
    int reads() const { return m_reads; }

    // The desktop's scheme changes, and the portal says so.
    void setScheme(uint scheme) {
        m_scheme = scheme;
        emitChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), scheme);
    }
    // Another setting of the portal changes, carrying a number that would read as a scheme.
    void emitChanged(const QString &group, const QString &key, uint value) {
        QDBusMessage signal =
            QDBusMessage::createSignal(path(), interfaceName(), QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

public Q_SLOTS:
    Q_SCRIPTABLE QDBusVariant ReadOne(const QString &group, const QString &key) {
        if (!m_behaviour.offersReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method ReadOne"));
            return {};
        }
        return answer(group, key, QVariant::fromValue(m_scheme));
    }
    // The older call wraps the value in one variant more.
    Q_SCRIPTABLE QDBusVariant Read(const QString &group, const QString &key) {
        return answer(group, key, QVariant::fromValue(QDBusVariant(m_scheme)));
    }

private:
    QDBusVariant answer(const QString &group, const QString &key, const QVariant &value) {
        ++m_reads;
        if (!m_behaviour.answers) {
            setDelayedReply(true);
            m_held.append(message());
            return {};
        }
        if (group != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("no setting"));
            return {};
        }
        return QDBusVariant(value);
    }

    QDBusConnection m_bus;
    uint m_scheme;
    Behaviour m_behaviour;
    bool m_registered = false;
    int m_reads = 0;
    QList<QDBusMessage> m_held;
};

} // namespace nuvaro::test
