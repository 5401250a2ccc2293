#pragma once

#include <QTimer>
#include <QWidget>

namespace nuvaro {

// A turning arc for work whose end is not known; it turns only while shown.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(int size = 36, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {m_size, m_size}; }
    bool isSpinning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_size;
    int m_angle = 0;
    QTimer m_timer;
};

} // namespace nuvaro
