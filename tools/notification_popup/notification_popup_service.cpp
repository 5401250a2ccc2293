/*
 * Serves the desktop notification interface on D-Bus and keeps the cards on screen. Notify()
 * creates or refills a card and restacks the column; a click or an answer on a card sends its
 * signal and then goes through close(), as CloseNotification() does. m_popups finds a card by id
 * and m_order holds the ids from top to bottom, so the two must always change together.
 */
#include "notification_popup_service.h"

#include "notification_popup.h"

#include <QDBusMessage>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Reasons of NotificationClosed.
constexpr uint kDismissed = 2;
constexpr uint kClosedByCall = 3;

constexpr int kMargin = 12;

} // namespace

NotificationPopupService::NotificationPopupService(const QDBusConnection &bus, const QString &iconDir,
                                                   QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_iconDir(iconDir) {}

NotificationPopupService::~NotificationPopupService() {
    // The cards are made without a parent, so nothing else would delete them.
    qDeleteAll(m_popups);
    m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
}

// The object is registered before the name, so a client that sees the name appear already finds
// something to call.
bool NotificationPopupService::start() {
    return m_bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots) &&
           m_bus.registerService(kService);
}

// The sender's name and the timeout are not used: a card stays until it is clicked, answered or
// closed by a call.
uint NotificationPopupService::Notify(const QString &, uint replacesId, const QString &appIcon,
                                      const QString &summary, const QString &body, const QStringList &actions,
                                      const QVariantMap &hints, int) {
    // A replacement keeps its id and its place in the stack.
    const uint id = m_popups.contains(replacesId) ? replacesId : ++m_lastId;
    NotificationPopup *popup = m_popups.value(id);
    // Signals are connected only for a new card. Doing it on a replacement as well would report
    // one click twice.
    if (!popup) {
        popup = new NotificationPopup(id);
        connect(popup, &NotificationPopup::invoked, this, [this](uint shown, const QString &action) {
            // The action is sent before close() sends NotificationClosed, so the sender hears of
            // the choice while the id is still open.
            emitSignal(QStringLiteral("ActionInvoked"), {QVariant::fromValue(shown), action});
            close(shown, kDismissed);
        });
        connect(popup, &NotificationPopup::replied, this, [this](uint shown, const QString &text) {
            emitSignal(QStringLiteral("NotificationReplied"), {QVariant::fromValue(shown), text});
            close(shown, kDismissed);
        });
        m_popups.insert(id, popup);
        m_order.append(id);
    }
    popup->show(iconFor(appIcon), summary, body, actions,
                hints.value(QStringLiteral("x-kde-reply-placeholder-text")).toString());
    restack();
    return id;
}

QStringList NotificationPopupService::GetCapabilities() {
    return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup"),
            QStringLiteral("inline-reply"), QStringLiteral("persistence")};
}

QString NotificationPopupService::GetServerInformation(QString &vendor, QString &version, QString &specVersion) {
    vendor = QStringLiteral("Nuvaro");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("nuvaro-notification-popup");
}

void NotificationPopupService::CloseNotification(uint id) {
    close(id, kClosedByCall);
}

QIcon NotificationPopupService::iconFor(const QString &appIcon) const {
    if (QDir::isAbsolutePath(appIcon)) return QIcon(appIcon);
    QIcon icon = QIcon::fromTheme(appIcon);
    if (!icon.isNull() || m_iconDir.isEmpty()) return icon;
    // The packaging folder lays icons out as <size>/<name>.png.
    const QDir dir(m_iconDir);
    // For the name mail and a subfolder 48x48 this adds 48x48/mail.png; each size becomes one more
    // file of the same icon.
    for (const QString &size : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        icon.addFile(dir.filePath(size + QLatin1Char('/') + appIcon + QStringLiteral(".png")));
    return icon;
}

void NotificationPopupService::close(uint id, uint reason) {
    // take() removes the card at once, so a second close of the same id, or an unknown id, ends
    // here without a signal.
    NotificationPopup *popup = m_popups.take(id);
    if (!popup) return;
    m_order.removeAll(id);
    // close() often runs inside a signal of this very card, so the card may only be deleted once
    // control is back in the event loop.
    popup->deleteLater();
    emitSignal(QStringLiteral("NotificationClosed"), {QVariant::fromValue(id), QVariant::fromValue(reason)});
    restack();
}

void NotificationPopupService::emitSignal(const QString &name, const QVariantList &arguments) {
    // The interface has the same name as the service, so kService serves for both.
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, name);
    signal.setArguments(arguments);
    m_bus.send(signal);
}

void NotificationPopupService::restack() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    int top = area.top() + kMargin;
    // With the area starting at 0 and a first card 100 high, the cards land at 12 and at 12 + 100
    // + 12 = 124.
    for (uint id : std::as_const(m_order)) {
        NotificationPopup *popup = m_popups.value(id);
        popup->move(area.right() - kMargin - popup->width(), top);
        top += popup->height() + kMargin;
    }
}
