/*
 * Keeps an icon with the count of unanswered conversations in the desktop's tray, with a menu to
 * open the window, change availability and quit. The tray may appear long after the console
 * starts, so the constructor tries once and then leaves it to bus signals, and on X11 a timer, to
 * call showWhenAvailable again. The icon is made on the first call that finds a tray. A count set
 * before that is stored and drawn when the icon is made.
 */
#include "ui/root/console_tray.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include <cmath>

namespace nuvaro {
namespace {

Q_LOGGING_CATEGORY(lcTray, "nuvaro.tray", QtInfoMsg)

const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
// The call below blocks its thread, so this bounds how long an unresponsive watcher can hold it
// up.
constexpr int kBusTimeoutMs = 1000;
constexpr QRgb kBadgeColour = 0xFFE5484D;

// The badge's height as a share of the icon: large enough for two bold digits at 16 px, small enough to
// leave the mark recognisable beside it.
constexpr double kBadgeShare = 0.64;
// Share of the badge's height, not of the icon's: at 16 px the badge is 11 px high and its digits
// are set at 9 px.
constexpr double kDigitShare = 0.8;

// A running watcher does not mean that anything displays the icons, so it is asked for a host. An
// error, a timeout or an empty answer counts as no host.
bool hostRegistered(const QDBusConnection &bus) {
    QDBusMessage ask = QDBusMessage::createMethodCall(ConsoleTray::kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage answer = bus.call(ask, QDBus::Block, kBusTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return false;
    // A property comes back as a variant inside the reply's argument, hence the two steps of
    // unwrapping.
    return answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

QFont badgeFont(int badgeHeight) {
    QFont face = QGuiApplication::font();
    // Never below 7 px: a 12 px icon has an 8 px badge, whose digits would come to 6 px.
    face.setPixelSize(std::max(7, int(std::lround(badgeHeight * kDigitShare))));
    face.setBold(true);
    return face;
}

} // namespace

// Where the watcher is on the bus, its answer decides alone, even on X11. Qt's own check is used
// only without a watcher and only on X11.
bool ConsoleTray::desktopHasTray(const QDBusConnection &bus) {
    QDBusConnectionInterface *daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (daemon && daemon->isServiceRegistered(kWatcherService)) return hostRegistered(bus);
    return QGuiApplication::platformName() == QStringLiteral("xcb") &&
           QSystemTrayIcon::isSystemTrayAvailable();
}

ConsoleTray::ConsoleTray(UiContext &context, QWidget &window, TrayAvailable trayAvailable,
                         const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_window(window)
    , m_trayAvailable(std::move(trayAvailable))
    , m_menu(new QMenu)
    , m_bus(bus)
    , m_watcher(
          new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    // A check passed in by the caller replaces the real one; otherwise the desktop is asked.
    if (!m_trayAvailable) m_trayAvailable = [this] { return desktopHasTray(m_bus); };
    const AppLocalizations &texts = context.texts();
    m_open = m_menu->addAction(texts.trayOpen());
    connect(m_open, &QAction::triggered, this, &ConsoleTray::openWindow);
    m_availability = m_menu->addAction(QString());
    // The inbox is looked up on each click, since it can come and go while the menu lives on.
    connect(m_availability, &QAction::triggered, this, [this] {
        if (m_context.inbox) m_context.inbox->changeAvailability();
    });
    m_menu->addSeparator();
    m_quit = m_menu->addAction(texts.trayQuit());
    connect(m_quit, &QAction::triggered, this, [this] {
        if (m_context.quit) m_context.quit();
    });
    connect(m_menu, &QMenu::aboutToShow, this, &ConsoleTray::fillAvailability);
    // The availability entry was made without text, so it is filled once before the menu first
    // opens.
    fillAvailability();

    // A panel that starts (or restarts) after the console takes this name; the icon then registers with it.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &ConsoleTray::reRegister);
    // The watcher can come before the panel that hosts the icons.
    m_bus.connect(kWatcherService, kWatcherPath, kWatcherInterface,
                  QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(showWhenAvailable()));
    // Only prepared here; it is started below, if no tray was found on X11.
    m_lookForTray.setInterval(kLookForTrayMs);
    connect(&m_lookForTray, &QTimer::timeout, this, &ConsoleTray::showWhenAvailable);
    m_context.tray = this;
    showWhenAvailable();
    // showWhenAvailable made the icon, so there is nothing left to wait for.
    if (m_icon) return;
    qCInfo(lcTray) << "the desktop shows no tray yet; the count is in the title until one comes";
    // With the default check, a tray on other platforms can come only through the watcher, which
    // the bus signals announce. The X11 tray sends no such signal, so it has to be looked for.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) m_lookForTray.start();
}

ConsoleTray::~ConsoleTray() {
    // Another tray may have put itself in the context since, and its entry must stay.
    if (m_context.tray == this) m_context.tray = nullptr;
    // The menu has no parent and the icon does not own it, so it is deleted by hand.
    delete m_menu;
}

// 0 gives no text and so no badge, 7 gives "7", and 12 gives "9+".
QString ConsoleTray::badgeText(int count) {
    if (count <= 0) return QString();
    return count > 9 ? QStringLiteral("9+") : QString::number(count);
}

// Each size is painted on its own rather than scaled, so the badge and digits are fitted to the
// pixels of that size.
QIcon ConsoleTray::paintIcon(int count) {
    QIcon icon;
    for (int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(paintPicture(count, size)));
    return icon;
}

// The app's mark, a round badge with the count over its top corner.
QImage ConsoleTray::paintPicture(int count, int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::forMode(false).primary());
    // At 32 px the inset is 2 and the disc 28 wide, with a 17 px glyph placed at 7. Below 16 px
    // the division gives 0, and the inset is held at 1.
    const int inset = std::max(1, size / 16);
    painter.drawEllipse(QRect(inset, inset, size - 2 * inset, size - 2 * inset));
    const int glyph = int(size * 0.56);
    const int at = (size - glyph) / 2;
    painter.drawPixmap(QRect(at, at, glyph, glyph),
                       materialIcon(QStringLiteral("forum"), Qt::white, glyph).pixmap(glyph, glyph));
    paintBadge(painter, count, size);
    return picture;
}

void ConsoleTray::paintBadge(QPainter &painter, int count, int size) {
    const QString text = badgeText(count);
    if (text.isEmpty()) return;
    const int height = int(std::ceil(size * kBadgeShare));
    const QFont face = badgeFont(height);
    const QRect ink = QFontMetrics(face).tightBoundingRect(text);
    // At least as wide as high, so a narrow digit sits in a circle and wider text in a pill, never
    // wider than the icon. At 32 px the height is 21: ink 8 px wide gives 21, and 18 px gives 28.
    const int width = std::min(size, std::max(height, ink.width() + height / 2));
    const QRectF badge(size - width, 0, width, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kBadgeColour));
    painter.drawRoundedRect(badge, height / 2.0, height / 2.0);
    painter.setFont(face);
    painter.setPen(Qt::white);
    // Centred by the ink rather than the line box: at these sizes the digits' empty line space would push
    // them off the middle.
    const QPointF baseline(badge.center().x() - ink.width() / 2.0 - ink.left(),
                           badge.center().y() - ink.height() / 2.0 - ink.top());
    painter.drawText(baseline, text);
    painter.restore();
}

// The count is kept even without an icon; makeIcon draws it later.
void ConsoleTray::setCount(int count) {
    if (count == m_count) return;
    m_count = count;
    drawIcon();
}

void ConsoleTray::drawIcon() {
    if (!m_icon) return;
    m_icon->setIcon(paintIcon(m_count));
    // The tooltip gives the full number, so 12 can be read there while the badge shows "9+".
    m_icon->setToolTip(m_count > 0 ? m_context.texts().trayUnanswered().arg(m_count)
                                   : QGuiApplication::applicationDisplayName());
}

// A visible icon only means that show() was called, so the tray is checked as well. The default
// check may block on the bus for a moment.
bool ConsoleTray::shown() const {
    return m_icon && m_icon->isVisible() && m_trayAvailable();
}

// Reached from the constructor, the bus signals and the timer, so it has to bear repeated calls:
// the icon is made once, and the timer runs on until a tray is found.
void ConsoleTray::showWhenAvailable() {
    if (!m_trayAvailable()) return;
    m_lookForTray.stop();
    if (!m_icon) makeIcon();
    m_icon->show();
}

// Made only once a tray is there: the platform settles how it talks to the tray as the icon is made.
void ConsoleTray::makeIcon() {
    qCInfo(lcTray) << "the icon goes into the desktop's tray";
    m_icon = new QSystemTrayIcon(this);
    m_icon->setContextMenu(m_menu);
    // Gives the icon its picture before it is first shown.
    drawIcon();
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) openWindow();
    });
}

// A new tray host knows nothing of the icon shown to the one before it.
void ConsoleTray::reRegister() {
    // show() does nothing on an icon already visible, so it is hidden first to make it register
    // anew. If the name was lost rather than taken over, no tray is found and the icon stays
    // hidden.
    if (m_icon && m_icon->isVisible()) m_icon->hide();
    showWhenAvailable();
}

// Run each time the menu is about to open, so the entries match the state of that moment.
void ConsoleTray::fillAvailability() {
    const bool available = m_context.app().operatorRepository().status();
    const AppLocalizations &texts = m_context.texts();
    m_availability->setText(available ? texts.convAvailableOn() : texts.convAvailableOff());
    // Availability belongs to a signed-in operator's inbox.
    m_availability->setEnabled(bool(m_context.inbox));
    m_quit->setEnabled(bool(m_context.quit));
}

void ConsoleTray::openWindow() {
    // Brings back a hidden or minimised window; the next two calls lift it above the others and
    // ask for the keyboard focus.
    m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
}

} // namespace nuvaro
