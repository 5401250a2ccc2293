#pragma once

#include <QListView>

namespace nuvaro {

// A list that sits inside a scrolling form: as tall as its rows, so the form scrolls rather than the list,
// and hidden while it has none.
class FittedListView : public QListView {
    Q_OBJECT
public:
    explicit FittedListView(QWidget *parent = nullptr);
    void setModel(QAbstractItemModel *model) override;
    void setRootIndex(const QModelIndex &index) override;

private:
    void fit();
};

} // namespace nuvaro
