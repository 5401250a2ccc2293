#pragma once

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <deque>
#include <utility>

namespace nuvaro {

Q_DECLARE_LOGGING_CATEGORY(lcNotify)

// Shows the desktop's own notifications (the freedesktop notification service on the session bus) and
// tells which one the operator activated. Nothing here waits on the service: a desktop without one, or
// one that answers late, costs the console nothing but the notification.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject *parent = nullptr);
    DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    // Shows one notification; `key` comes back through activated() when the operator activates it.
    void notify(const QString &title, const QString &body, const QString &key);

    // The text as a one-line preview: whitespace of any kind folded to single spaces, control characters
    // dropped, and at most kPreviewLength UTF-16 units (never splitting a character) before a "…".
    static QString oneLine(const QString &text);

    static constexpr qsizetype kPreviewLength = 120;

Q_SIGNALS:
    void activated(const QString &key);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void remember(uint id, const QString &key);
    void reportFailure(const QString &what);

    QDBusConnection m_bus;
    // Oldest first. Bounded, since a server that never sends NotificationClosed must not grow it forever.
    std::deque<std::pair<uint, QString>> m_shown;
    bool m_failureReported = false;
};

} // namespace nuvaro
