#include "app/desktop_color_scheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

namespace nuvaro {
namespace {

constexpr QLatin1String kService("org.freedesktop.portal.Desktop");
constexpr QLatin1String kPath("/org/freedesktop/portal/desktop");
constexpr QLatin1String kInterface("org.freedesktop.portal.Settings");
constexpr QLatin1String kGroup("org.freedesktop.appearance");
constexpr QLatin1String kKey("color-scheme");
constexpr QLatin1String kReadOne("ReadOne");
constexpr QLatin1String kRead("Read");

// Read wraps the value in one variant more than ReadOne and the signal do; any depth is taken.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : DesktopColorScheme(QDBusConnection::sessionBus(), kAnswerMs, parent) {}

DesktopColorScheme::DesktopColorScheme(const QDBusConnection &bus, int answerMs, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_answerMs(answerMs) {
    // Taken only from the connection that answered for the portal or took its name since: a look-alike
    // signal of another client must not recolour the console. The slot is matched by its types' names, which
    // are known only once registered; unregistered, the signal would be dropped without a word.
    qRegisterMetaType<QDBusVariant>();
    qRegisterMetaType<QDBusMessage>();
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant, QDBusMessage)));
    // A portal that starts (or restarts) after the console is asked again.
    auto *owner = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                m_portal = newOwner;
                if (!newOwner.isEmpty()) read();
            });
}

void DesktopColorScheme::read() {
    ask(kReadOne);
}

bool DesktopColorScheme::waitSettled(int ms) {
    if (m_settled) return true;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    connect(this, &DesktopColorScheme::settled, &loop, &QEventLoop::quit);
    loop.exec();
    return m_settled;
}

void DesktopColorScheme::ask(const QString &method) {
    // A call on a connection that never came up is never answered, not even with an error.
    if (!m_bus.isConnected()) {
        settle();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << QString(kGroup) << QString(kKey);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_answerMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *done;
        if (!reply.isError()) {
            m_portal = reply.reply().service();
            take(reply.argumentAt(0));
        } else if (method == kReadOne && reply.error().type() == QDBusError::UnknownMethod) {
            // Portals before version 2 have only Read.
            ask(kRead);
            return;
        }
        settle();
    });
}

void DesktopColorScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value,
                                          const QDBusMessage &signal) {
    if (m_portal.isEmpty() || signal.service() != m_portal || group != kGroup || key != kKey) return;
    take(value.variant());
}

void DesktopColorScheme::take(const QVariant &value) {
    bool ok = false;
    const uint number = unwrapped(value).toUInt(&ok);
    // Numbers a later portal may add mean nothing here yet.
    const Scheme scheme = ok && number <= uint(Scheme::Light) ? Scheme(number) : Scheme::NoPreference;
    if (scheme == m_scheme) return;
    m_scheme = scheme;
    Q_EMIT schemeChanged(scheme);
}

void DesktopColorScheme::settle() {
    if (m_settled) return;
    m_settled = true;
    Q_EMIT settled();
}

} // namespace nuvaro
