#include "ui/root/window_placement.h"

#include "app/interface_state.h"
#include "data/source/preference_store.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace nuvaro {
namespace {

QString geometryText(const QRect &rect) {
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect geometryFromText(const QString &text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) return {};
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok) return {};
    }
    return {values[0], values[1], values[2], values[3]};
}

// The room a window's inside has on a screen once its frame is drawn around it.
QRect roomOf(const QRect &available) {
    return available.marginsRemoved(WindowPlacement::kFrame);
}

bool holds(const QRect &room, const QSize &size) {
    return size.width() <= room.width() && size.height() <= room.height();
}

QRect movedInto(const QRect &rect, const QRect &room) {
    QRect moved = rect;
    moved.moveLeft(std::clamp(rect.left(), room.left(), room.right() - rect.width() + 1));
    moved.moveTop(std::clamp(rect.top(), room.top(), room.bottom() - rect.height() + 1));
    return moved;
}

static_assert(WindowPlacement::kFirstWidth >= InterfaceState::kWideWidth,
              "a screen with the room opens the wide layout");

} // namespace

WindowPlacement::WindowPlacement(QWidget &window, PreferenceStore &store, ScreenAreas areas)
    : m_window(&window)
    , m_store(store)
    , m_areas(std::move(areas)) {
    window.installEventFilter(this);
    // A window kept in the tray is hidden, not closed, when the application quits.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowPlacement::save);
}

QList<QRect> WindowPlacement::availableScreenAreas() {
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen()) areas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) areas.append(screen->availableGeometry());
    }
    return areas;
}

QRect WindowPlacement::firstGeometry(const QRect &available) {
    const QRect room = roomOf(available);
    // Wide when the screen has room for the wide layout, otherwise narrow from the start: a first width
    // above the boundary that the screen cannot hold would be cut below it at once and ask for a restart.
    const int width = std::min(kFirstWidth, room.width());
    const int height = std::min(kFirstHeight, room.height());
    QRect geometry(0, 0, width, height);
    geometry.moveCenter(room.center());
    return geometry;
}

void WindowPlacement::restore() {
    const QList<QRect> areas = m_areas();
    if (!m_window || areas.isEmpty()) return;
    const QRect saved = geometryFromText(m_store.getString(kGeometryKey).value_or(QString()));
    const QRect geometry = placeFor(saved, areas);
    fitMinimumInto(geometry.size());
    m_window->setGeometry(geometry);
    if (saved.isValid() && m_store.getBool(kMaximizedKey).value_or(false))
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

QRect WindowPlacement::placeFor(const QRect &saved, const QList<QRect> &areas) const {
    if (saved.isValid()) {
        for (const QRect &area : areas) {
            if (!area.intersects(saved)) continue;
            // The screen it was on may have shrunk (another monitor, a larger scale): fitted anew then.
            if (!holds(roomOf(area), saved.size())) return firstGeometry(area);
            return movedInto(saved, roomOf(area));
        }
    }
    return firstGeometry(areas.first());
}

// A screen smaller than the window's least size still gets the whole window on it.
void WindowPlacement::fitMinimumInto(const QSize &room) {
    const QSize least = m_window->minimumSize();
    m_window->setMinimumSize(std::min(least.width(), room.width()), std::min(least.height(), room.height()));
}

void WindowPlacement::save() {
    if (!m_window) return;
    const QRect normal = m_window->normalGeometry();
    if (!normal.isValid()) return;
    const bool maximized = m_window->windowState().testFlag(Qt::WindowMaximized);
    if (m_store.getString(kGeometryKey) != geometryText(normal))
        m_store.setString(kGeometryKey, geometryText(normal));
    if (m_store.getBool(kMaximizedKey) != maximized) m_store.setBool(kMaximizedKey, maximized);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event) {
    // Before the window's own close handling, which keeps the store's waiting writes: this one among them.
    if (watched == m_window && event->type() == QEvent::Close) save();
    return QObject::eventFilter(watched, event);
}

} // namespace nuvaro
