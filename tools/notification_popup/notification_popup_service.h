#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class NotificationPopup;

// The desktop's notification server, as far as the console uses it: shows, replaces and withdraws
// notifications, stacked at the screen's top corner, and tells the sender what the operator did.
class NotificationPopupService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    NotificationPopupService(const QDBusConnection &bus, const QString &iconDir, QObject *parent = nullptr);
    ~NotificationPopupService() override;

    // False when another server already owns the name on this bus.
    bool start();

public Q_SLOTS:
    Q_SCRIPTABLE uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                             const QString &summary, const QString &body, const QStringList &actions,
                             const QVariantMap &hints, int expireTimeout);
    Q_SCRIPTABLE QStringList GetCapabilities();
    Q_SCRIPTABLE QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);
    Q_SCRIPTABLE void CloseNotification(uint id);

private:
    QIcon iconFor(const QString &appIcon) const;
    void close(uint id, uint reason);
    void emitSignal(const QString &name, const QVariantList &arguments);
    void restack();

    QDBusConnection m_bus;
    QString m_iconDir;
    uint m_lastId = 0;
    QHash<uint, NotificationPopup *> m_popups;
    QList<uint> m_order;
};
