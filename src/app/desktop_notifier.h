#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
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

    // Shows the notification of the conversation `key`, in place of the one it already has on screen;
    // `key` comes back through activated() or replied().
    void notify(const QString &title, const QString &body, const QString &key);
    // Takes the conversation's notification off the screen, when the operator has it in front of them.
    void withdraw(const QString &key);
    // The label of the answer field, on servers that let the operator answer inside the notification.
    void setReplyLabel(const QString &label) { m_replyLabel = label; }
    bool offersReplies() const { return m_inlineReply; }

    // The text as a one-line preview: whitespace of any kind folded to single spaces, control characters
    // dropped, and at most kPreviewLength UTF-16 units (never splitting a character) before a "…".
    static QString oneLine(const QString &text);

    static constexpr qsizetype kPreviewLength = 120;

Q_SIGNALS:
    void activated(const QString &key);
    void replied(const QString &key, const QString &text);
    // The server's capabilities were read (after start, or after it was replaced).
    void capabilitiesRead();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);
    void onNotificationReplied(uint id, const QString &text);

private:
    void remember(uint id, const QString &key);
    QString keyOf(uint id) const;
    void closeCurrent(const QString &key);
    void readCapabilities();
    void forgetAll();
    void reportFailure(const QString &what);

    QDBusConnection m_bus;
    // Oldest first. Bounded, since a server that never sends NotificationClosed must not grow it forever.
    std::deque<std::pair<uint, QString>> m_shown;
    // The conversation's notification on screen, so the next message replaces it rather than adding one.
    QHash<QString, uint> m_current;
    // Conversations withdrawn while their Notify was unanswered: the notification the server numbers then is
    // taken off again. Only those in flight, so that it does not grow with every conversation opened.
    QSet<QString> m_withdrawnInFlight;
    // Conversations whose Notify has not been answered yet, and the newest message each has waiting.
    QSet<QString> m_inFlight;
    QHash<QString, std::pair<QString, QString>> m_pending;
    QString m_replyLabel;
    bool m_inlineReply = false;
    bool m_failureReported = false;
};

} // namespace nuvaro
