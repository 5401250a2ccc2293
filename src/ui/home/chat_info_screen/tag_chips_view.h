#pragma once

#include <QListView>

class QStringListModel;

namespace nuvaro {

// The visitor's tags as chips that wrap like words; each chip's cross, or Delete on the current chip,
// asks for the tag to go. The view is as tall as its chips, so the page around it scrolls instead.
class TagChipsView : public QListView {
    Q_OBJECT
public:
    TagChipsView(bool dark, const QString &removeText, QWidget *parent = nullptr);
    void setTags(const QStringList &tags);
    QStringList tags() const;
    // Where the cross of the chip in `row` is, in the view's viewport.
    QRect crossRect(int row) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void deleteRequested(const QString &tag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void updateGeometries() override;

private:
    void fitHeight();

    QStringListModel *m_model;
    int m_fittedHeight = -1;
};

} // namespace nuvaro
