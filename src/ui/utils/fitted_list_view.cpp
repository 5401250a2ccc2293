/*
 * Ties the height of a list to its row count: a new model, a new root or a model signal about rows
 * or layout leads to a fresh measurement.
 */
#include "ui/utils/fitted_list_view.h"

namespace nuvaro {

FittedListView::FittedListView(QWidget *parent)
    : QListView(parent) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setMouseTracking(true);
    setUniformItemSizes(true);
    hide();
}

void FittedListView::setModel(QAbstractItemModel *model) {
    // The base class takes the model first, because fit() reads it back through model().
    QListView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &FittedListView::fit);
    connect(model, &QAbstractItemModel::layoutChanged, this, &FittedListView::fit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &FittedListView::fit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FittedListView::fit);
    fit();
}

void FittedListView::setRootIndex(const QModelIndex &index) {
    QListView::setRootIndex(index);
    fit();
}

void FittedListView::fit() {
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    // Row 0 stands for all rows, so three rows of 20 give 62; without rows there is nothing to
    // measure.
    setFixedHeight(rows == 0 ? 0 : rows * sizeHintForRow(0) + 2);
    setVisible(rows > 0);
}

} // namespace nuvaro
