#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <QWidget>

#include <functional>

namespace nuvaro {

class PreferenceStore;

// Where the console's window opens: where the operator left it (size, place, maximised), or, the first
// time and whenever that place is on no screen any more, as large as the screen allows up to 1280x800.
// The place is kept when the window closes and when the application quits, whichever comes first.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // The area free for windows on each screen, in logical pixels, the primary screen first.
    using ScreenAreas = std::function<QList<QRect>()>;

    static constexpr int kFirstWidth = 1280;
    static constexpr int kFirstHeight = 800;
    // What the window manager is assumed to draw around the window: the title bar above, thin edges.
    static constexpr QMargins kFrame{8, 40, 8, 8};
    static inline const QString kGeometryKey = QStringLiteral("windowGeometry");
    static inline const QString kMaximizedKey = QStringLiteral("windowMaximized");

    WindowPlacement(QWidget &window, PreferenceStore &store, ScreenAreas areas = availableScreenAreas);

    // Before the window is first shown.
    void restore();
    void save();

    // The first window on a screen with this free area: inside it with its frame, and on one side of the
    // wide/narrow boundary for good, so the window manager never has to shrink it across that boundary.
    static QRect firstGeometry(const QRect &available);
    static QList<QRect> availableScreenAreas();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect placeFor(const QRect &saved, const QList<QRect> &areas) const;
    void fitMinimumInto(const QSize &room);

    QPointer<QWidget> m_window; // the window may go first: nothing is kept then
    PreferenceStore &m_store;
    ScreenAreas m_areas;
};

} // namespace nuvaro
