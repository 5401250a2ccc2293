#pragma once

#include "ui/utils/tray_badge.h"

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QTimer>

#include <functional>

class QAction;
class QDBusServiceWatcher;
class QMenu;
class QPainter;
class QSystemTrayIcon;
class QWidget;

namespace nuvaro {

class UiContext;

// The console in the desktop's tray: its icon carries the number of unanswered conversations, its menu
// opens the window, changes the operator's availability and quits. A tray that comes after the console
// (the panel restarted, or started late) gets the icon as soon as it is there.
class ConsoleTray : public QObject, public TrayBadge {
    Q_OBJECT
public:
    // Asked whenever it matters whether the desktop shows a tray; desktopHasTray() when not given.
    using TrayAvailable = std::function<bool()>;

    // The name a tray's host takes on the session bus; the icon registers anew when it appears.
    static inline const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    static constexpr int kIconSizes[] = {16, 22, 32, 48};
    // How often a tray that announces itself on no bus (the older X11 kind) is looked for.
    static constexpr int kLookForTrayMs = 5000;

    ConsoleTray(UiContext &context, QWidget &window, TrayAvailable trayAvailable = {},
                const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~ConsoleTray() override;

    // A tray host registered on the bus, or on X11 a tray of the older kind. The platform is not asked while
    // the bus has no host: it would keep that answer for the rest of the process.
    static bool desktopHasTray(const QDBusConnection &bus);

    // What the badge says: nothing for none, the number up to nine, "9+" beyond.
    static QString badgeText(int count);
    // The mark with the badge, drawn for each tray size rather than scaled down from a large one.
    static QIcon paintIcon(int count);
    static QImage paintPicture(int count, int size);
    // Only the badge, where it sits in an icon of `size` pixels.
    static void paintBadge(QPainter &painter, int count, int size);

    void setCount(int count) override;
    int count() const { return m_count; }
    bool shown() const override;

    // None until the desktop first shows a tray.
    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }
    QAction *openAction() const { return m_open; }
    QAction *availabilityAction() const { return m_availability; }
    QAction *quitAction() const { return m_quit; }

private Q_SLOTS:
    void showWhenAvailable();

private:
    void makeIcon();
    void drawIcon();
    void reRegister();
    void fillAvailability();
    void openWindow();

    UiContext &m_context;
    QWidget &m_window;
    TrayAvailable m_trayAvailable;
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu;
    QAction *m_open;
    QAction *m_availability;
    QAction *m_quit;
    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher;
    QTimer m_lookForTray;
    int m_count = 0;
};

} // namespace nuvaro
