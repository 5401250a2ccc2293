#include "ui/root/inbox_paint_report.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QTimer>

#include <ctime>

namespace nuvaro {

Q_LOGGING_CATEGORY(lcStart, "nuvaro.start", QtWarningMsg)

namespace {

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The conversation list whose viewport this is, when it has conversations to paint.
QListView *filledInboxOf(QObject *viewport) {
    auto *list = qobject_cast<QListView *>(viewport->parent());
    if (!list || list->viewport() != viewport || list->objectName() != QLatin1String(InboxPaintReport::kListName))
        return nullptr;
    return list->model() && list->model()->rowCount() > 0 ? list : nullptr;
}

} // namespace

InboxPaintReport::InboxPaintReport() {
    if (!lcStart().isInfoEnabled() || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(this);
    m_watching = true;
}

InboxPaintReport::~InboxPaintReport() {
    stopWatching();
}

void InboxPaintReport::stopWatching() {
    if (!m_watching) return;
    m_watching = false;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool InboxPaintReport::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint || !m_watching) return false;
    const QListView *list = filledInboxOf(watched);
    if (!list) return false;
    stopWatching();
    const int rows = list->model()->rowCount();
    // Told once the event loop is free again: by then the paint is done and the frame handed to the screen.
    QTimer::singleShot(0, this, [rows] {
        qCInfo(lcStart, "start: the inbox was first painted, with %d conversations, at %.3f ms of the monotonic clock",
               rows, monotonicMs());
    });
    return false;
}

} // namespace nuvaro
