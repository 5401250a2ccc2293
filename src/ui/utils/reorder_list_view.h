#pragma once

#include <QListView>

namespace nuvaro {

// A list whose rows the user puts in order: by dragging a row to a line between two others, or with
// Ctrl+Up and Ctrl+Down on the current row. The view only asks; the owner builds the new order.
class ReorderListView : public QListView {
    Q_OBJECT
public:
    explicit ReorderListView(QWidget *parent = nullptr);

    // The drop position (0 … row count) for a point of the viewport.
    int dropPosition(const QPoint &point) const;

Q_SIGNALS:
    // Take the row at `from` and put it in at drop position `dropAt` (counted before it is taken out).
    void moveRequested(int from, int dropAt);
    // A row is being dragged (true) or the drag has ended (false).
    void draggingChanged(bool dragging);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startRowDrag();
    void showDropAt(int position);

    int m_pressRow = -1;
    QPoint m_pressPoint;
    int m_dropAt = -1;
};

} // namespace nuvaro
