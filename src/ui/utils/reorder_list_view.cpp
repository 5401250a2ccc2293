/*
 * Turns a drag or a Ctrl+arrow press into a moveRequested signal and leaves the model untouched. A
 * press records the row, a long enough move starts the drag, and the drag events keep m_dropAt at
 * the gap under the pointer, which paintEvent marks with a line. Positions count gaps between
 * rows, so with n rows they run from 0 to n.
 */
#include "ui/utils/reorder_list_view.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace nuvaro {
namespace {

// Drag data without this private format is ignored, so files or text dragged over the list show no
// line.
const QString kRowFormat = QStringLiteral("application/x-nuvaro-row");

} // namespace

ReorderListView::ReorderListView(QWidget *parent)
    : QListView(parent) {
    // The view's own drag handling stays off, and switching it off also refuses drops: accept them after.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

// The upper half of row 3 gives position 3, its lower half 4; a point on no row counts as the end
// of the list.
int ReorderListView::dropPosition(const QPoint &point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return model() ? model()->rowCount() : 0;
    return point.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

void ReorderListView::mousePressEvent(QMouseEvent *event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // -1 means no row to drag: another button was pressed, or the press missed the rows.
    m_pressRow = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
    m_pressPoint = event->position().toPoint();
    QListView::mousePressEvent(event);
}

void ReorderListView::mouseMoveEvent(QMouseEvent *event) {
    // Below the platform's drag distance a shaky click remains a click, and the move goes to the
    // base class.
    const bool dragging =
        (event->buttons() & Qt::LeftButton) && m_pressRow >= 0 &&
        (event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance();
    if (!dragging) {
        QListView::mouseMoveEvent(event);
        return;
    }
    startRowDrag();
}

void ReorderListView::startRowDrag() {
    const int row = m_pressRow;
    // Cleared before the drag starts, so later moves cannot start a second one from the same
    // press.
    m_pressRow = -1;
    if (!model() || row >= model()->rowCount()) return;
    auto *data = new QMimeData;
    data->setData(kRowFormat, QByteArray::number(row));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QRect rect = visualRect(model()->index(row, 0));
    drag->setPixmap(viewport()->grab(rect));
    // The hot spot is where the row was pressed, so its picture hangs from the pointer at that
    // point.
    drag->setHotSpot(m_pressPoint - rect.topLeft());
    Q_EMIT draggingChanged(true);
    // Blocks until the drag ends; a drop on this list therefore emits moveRequested before
    // draggingChanged(false).
    drag->exec(Qt::MoveAction);
    // Clears the line when the drag ends without a leave or drop event here.
    showDropAt(-1);
    Q_EMIT draggingChanged(false);
}

void ReorderListView::dragEnterEvent(QDragEnterEvent *event) {
    if (!event->mimeData()->hasFormat(kRowFormat)) return;
    event->acceptProposedAction();
    showDropAt(dropPosition(event->position().toPoint()));
}

void ReorderListView::dragMoveEvent(QDragMoveEvent *event) {
    if (!event->mimeData()->hasFormat(kRowFormat)) return;
    event->acceptProposedAction();
    showDropAt(dropPosition(event->position().toPoint()));
}

void ReorderListView::dragLeaveEvent(QDragLeaveEvent *) {
    showDropAt(-1);
}

void ReorderListView::dropEvent(QDropEvent *event) {
    if (!event->mimeData()->hasFormat(kRowFormat)) return;
    event->acceptProposedAction();
    const int from = event->mimeData()->data(kRowFormat).toInt();
    const int dropAt = dropPosition(event->position().toPoint());
    showDropAt(-1);
    // The gaps just above and just below the row leave it in place: for row 2, positions 2 and 3
    // ask for nothing.
    if (dropAt != from && dropAt != from + 1) Q_EMIT moveRequested(from, dropAt);
}

void ReorderListView::showDropAt(int position) {
    if (position == m_dropAt) return;
    m_dropAt = position;
    viewport()->update();
}

void ReorderListView::paintEvent(QPaintEvent *event) {
    QListView::paintEvent(event);
    if (m_dropAt < 0 || !model()) return;
    const int rows = model()->rowCount();
    int y = 0;
    if (rows > 0) {
        // The end position has no row of its own, so the line goes under the last row.
        y = m_dropAt < rows ? visualRect(model()->index(m_dropAt, 0)).top()
                            : visualRect(model()->index(rows - 1, 0)).bottom();
    }
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.drawLine(4, y, viewport()->width() - 4, y);
}

void ReorderListView::keyPressEvent(QKeyEvent *event) {
    const int row = currentIndex().row();
    const int rows = model() ? model()->rowCount() : 0;
    if (event->modifiers() & Qt::ControlModifier && row >= 0) {
        if (event->key() == Qt::Key_Up) {
            if (row > 0) Q_EMIT moveRequested(row, row - 1);
            return;
        }
        if (event->key() == Qt::Key_Down) {
            // Position row + 2 is the gap after the next row, counted with the row still in place:
            // row 1 asks for 3 and ends up at index 2.
            if (row < rows - 1) Q_EMIT moveRequested(row, row + 2);
            return;
        }
    }
    QListView::keyPressEvent(event);
}

} // namespace nuvaro
