/*
 * Lays tags out as wrapping chips and reports a wish to delete one by signal, leaving its own list
 * as it is until setTags() brings a new one. Its height follows the layout: each time the base
 * class updates its geometry, fitHeight() measures the chips again.
 */
#include "ui/home/chat_info_screen/tag_chips_view.h"

#include "ui/home/chat_info_screen/tag_chip_delegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringListModel>

namespace nuvaro {

TagChipsView::TagChipsView(bool dark, const QString &removeText, QWidget *parent)
    : QListView(parent)
    , m_model(new QStringListModel(this)) {
    setObjectName(QStringLiteral("tagChips"));
    setModel(m_model);
    setItemDelegate(new TagChipDelegate(dark, this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    setToolTip(removeText);
}

void TagChipsView::setTags(const QStringList &tags) {
    // An unchanged list is not set again, as a model reset would lose the current chip.
    if (tags == m_model->stringList()) return;
    m_model->setStringList(tags);
    fitHeight();
}

QStringList TagChipsView::tags() const {
    return m_model->stringList();
}

QRect TagChipsView::crossRect(int row) const {
    return TagChipDelegate::crossRect(visualRect(m_model->index(row)), layoutDirection());
}

QSize TagChipsView::sizeHint() const {
    return {QListView::sizeHint().width(), std::max(m_fittedHeight, 0)};
}

void TagChipsView::mouseReleaseEvent(QMouseEvent *event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton &&
        crossRect(index.row()).contains(event->position().toPoint())) {
        Q_EMIT deleteRequested(index.data().toString());
        // The release on a cross stops here, so the base class does not also treat it as a click
        // on the chip.
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void TagChipsView::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && currentIndex().isValid()) {
        Q_EMIT deleteRequested(currentIndex().data().toString());
        return;
    }
    QListView::keyPressEvent(event);
}

void TagChipsView::updateGeometries() {
    QListView::updateGeometries();
    // A new width can wrap the chips into more or fewer rows, so the height is measured after the
    // base class has dealt with the change.
    fitHeight();
}

void TagChipsView::fitHeight() {
    int bottom = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        bottom = std::max(bottom, rectForIndex(m_model->index(row)).bottom() + 1);
    // Setting the height can bring on another geometry update; the equal value ends that circle.
    // The field starts at -1, so even an empty list, with height 0, is applied once.
    if (bottom == m_fittedHeight) return;
    m_fittedHeight = bottom;
    setFixedHeight(bottom);
    updateGeometry();
}

} // namespace nuvaro
