#include "app/desktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVariantMap>

#include <algorithm>

namespace nuvaro {

Q_LOGGING_CATEGORY(lcNotify, "nuvaro.notify")

namespace {

constexpr QLatin1String kService("org.freedesktop.Notifications");
constexpr QLatin1String kPath("/org/freedesktop/Notifications");
constexpr QLatin1String kInterface("org.freedesktop.Notifications");

constexpr std::size_t kRememberedNotifications = 100;

const QString kDefaultAction = QStringLiteral("default");
const QString kReplyAction = QStringLiteral("inline-reply");
// The icon and desktop entry the package installs.
const QString kAppId = QStringLiteral("nuvaro-console");

// Servers with body markup read the body as a subset of HTML; a visitor's "<b>" or "&" is text.
QString escapedMarkup(const QString &text) {
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent)
    : DesktopNotifier(QDBusConnection::sessionBus(), parent) {}

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus) {
    // Subscribed by the service's name rather than from any sender: another client on the bus emitting
    // a look-alike ActionInvoked must not open a conversation.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationReplied"), this,
                  SLOT(onNotificationReplied(uint, QString)));

    // A restarted server numbers its notifications from the start again, so an id remembered from the
    // old one could name another application's notification on the new one.
    auto *owner = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] {
        forgetAll();
        readCapabilities();
    });
    readCapabilities();
}

void DesktopNotifier::readCapabilities() {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusPendingReply<QStringList> reply = *done;
        // No server yet: the one that comes later is read when it takes the name.
        m_inlineReply = !reply.isError() && reply.value().contains(kReplyAction);
        Q_EMIT capabilitiesRead();
    });
}

void DesktopNotifier::forgetAll() {
    m_shown.clear();
    m_current.clear();
}

void DesktopNotifier::notify(const QString &title, const QString &body, const QString &key) {
    // Until the server numbers the conversation's notification, a newer message could only open a second
    // one; it waits for the number and then replaces the first.
    if (m_inFlight.contains(key)) {
        m_pending.insert(key, {title, body});
        return;
    }
    m_inFlight.insert(key);
    const QString summary = oneLine(title);
    const QVariantMap hints{{QStringLiteral("category"), QStringLiteral("im.received")},
                            {QStringLiteral("desktop-entry"), kAppId}};
    QStringList actions{kDefaultAction, summary};
    if (m_inlineReply) actions << kReplyAction << m_replyLabel;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Nuvaro") << m_current.value(key) << kAppId << summary
         << escapedMarkup(oneLine(body)) << actions << hints << qint32(-1);

    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher *done) {
                done->deleteLater();
                m_inFlight.remove(key);
                const bool withdrawn = m_withdrawnInFlight.remove(key);
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isError()) {
                    reportFailure(reply.error().message());
                } else {
                    // Once it works again, a later outage is news worth one more line.
                    m_failureReported = false;
                    remember(reply.value(), key);
                    if (withdrawn) closeCurrent(key);
                }
                if (const auto waiting = m_pending.take(key); !waiting.first.isNull())
                    notify(waiting.first, waiting.second, key);
            });
}

void DesktopNotifier::withdraw(const QString &key) {
    // The operator has the conversation in front of them: a message that waited to be shown is seen.
    m_pending.remove(key);
    if (m_inFlight.contains(key)) m_withdrawnInFlight.insert(key);
    closeCurrent(key);
}

void DesktopNotifier::closeCurrent(const QString &key) {
    const uint id = m_current.value(key);
    if (id == 0) return;
    // Forgotten at once: the server's NotificationClosed may never come, and the next message of the
    // conversation is a new notification.
    onNotificationClosed(id, 0);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    m_bus.asyncCall(call);
}

QString DesktopNotifier::oneLine(const QString &text) {
    // A few characters past the limit are enough to place the cut; a pasted book is not read through.
    constexpr qsizetype kEnough = kPreviewLength + 16;
    QString line;
    line.reserve(std::min(text.size(), kEnough));
    bool spaceBefore = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            spaceBefore = !line.isEmpty();
            continue;
        }
        // Other controls show as boxes at best, and a NUL would end the string on the bus. Format
        // characters stay: Persian needs its zero-width non-joiner.
        if (c.category() == QChar::Other_Control) continue;
        if (spaceBefore) {
            line += u' ';
            spaceBefore = false;
        }
        line += c;
        if (line.size() >= kEnough) break;
    }
    if (line.size() <= kPreviewLength) return line;

    // Cut between user-perceived characters, so neither half of a surrogate pair nor a base letter
    // without its combining marks is left behind.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    graphemes.setPosition(kPreviewLength);
    qsizetype cut = graphemes.isAtBoundary() ? kPreviewLength : graphemes.toPreviousBoundary();
    if (cut <= 0) {
        // One "character" longer than the whole preview (a pile of combining marks): fall back to
        // whole code points rather than show nothing.
        cut = kPreviewLength;
        if (line.at(cut - 1).isHighSurrogate()) --cut;
    }
    line.truncate(cut);
    if (line.endsWith(u' ')) line.chop(1);
    return line + u'…';
}

QString DesktopNotifier::keyOf(uint id) const {
    const auto shown =
        std::find_if(m_shown.cbegin(), m_shown.cend(), [id](const auto &entry) { return entry.first == id; });
    return shown != m_shown.cend() ? shown->second : QString();
}

void DesktopNotifier::onActionInvoked(uint id, const QString &actionKey) {
    // The answer field's action comes with NotificationReplied; every other means "take me there", since
    // servers that invent their own actions still mean the same.
    if (actionKey == kReplyAction) return;
    const QString key = keyOf(id);
    if (!key.isEmpty()) Q_EMIT activated(key);
}

void DesktopNotifier::onNotificationReplied(uint id, const QString &text) {
    const QString key = keyOf(id);
    if (key.isEmpty() || text.trimmed().isEmpty()) return;
    Q_EMIT replied(key, text);
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason) {
    Q_UNUSED(reason)
    std::erase_if(m_shown, [id](const auto &entry) { return entry.first == id; });
    for (auto current = m_current.begin(); current != m_current.end();) {
        if (current.value() == id)
            current = m_current.erase(current);
        else
            ++current;
    }
}

void DesktopNotifier::remember(uint id, const QString &key) {
    // Zero is never an id the server gives; it would only come from a broken one.
    if (id == 0) return;
    onNotificationClosed(id, 0);
    m_shown.emplace_back(id, key);
    m_current.insert(key, id);
    if (m_shown.size() > kRememberedNotifications) {
        const auto &[oldestId, oldestKey] = m_shown.front();
        if (m_current.value(oldestKey) == oldestId) m_current.remove(oldestKey);
        m_shown.pop_front();
    }
}

void DesktopNotifier::reportFailure(const QString &what) {
    if (m_failureReported) return;
    m_failureReported = true;
    qCWarning(lcNotify).noquote() << "desktop notifications are not shown:" << what;
}

} // namespace nuvaro
