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

    // A restarted server numbers its notifications from the start again, so an id remembered from the
    // old one could name another application's notification on the new one.
    auto *owner = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_shown.clear(); });
}

void DesktopNotifier::notify(const QString &title, const QString &body, const QString &key) {
    const QString summary = oneLine(title);
    const QVariantMap hints{{QStringLiteral("category"), QStringLiteral("im.received")},
                            {QStringLiteral("desktop-entry"), QStringLiteral("nuvaro-console")}};
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Nuvaro") << uint(0) << QString() << summary << escapedMarkup(oneLine(body))
         << QStringList{QStringLiteral("default"), summary} << hints << qint32(-1);

    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError()) {
            reportFailure(reply.error().message());
            return;
        }
        // Once it works again, a later outage is news worth one more line.
        m_failureReported = false;
        remember(reply.value(), key);
    });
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

void DesktopNotifier::onActionInvoked(uint id, const QString &actionKey) {
    // Every action means "take me there": the only one offered is the default, and servers that invent
    // their own still mean the same.
    Q_UNUSED(actionKey)
    const auto shown =
        std::find_if(m_shown.cbegin(), m_shown.cend(), [id](const auto &entry) { return entry.first == id; });
    if (shown != m_shown.cend()) Q_EMIT activated(shown->second);
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason) {
    Q_UNUSED(reason)
    std::erase_if(m_shown, [id](const auto &entry) { return entry.first == id; });
}

void DesktopNotifier::remember(uint id, const QString &key) {
    // Zero is never an id the server gives; it would only come from a broken one.
    if (id == 0) return;
    onNotificationClosed(id, 0);
    m_shown.emplace_back(id, key);
    if (m_shown.size() > kRememberedNotifications) m_shown.pop_front();
}

void DesktopNotifier::reportFailure(const QString &what) {
    if (m_failureReported) return;
    m_failureReported = true;
    qCWarning(lcNotify).noquote() << "desktop notifications are not shown:" << what;
}

} // namespace nuvaro
