#pragma once

#include <QWidget>

namespace nuvaro {

// The hue control of a colour picker: a rainbow from left to right with a mark on the chosen hue. Arrow
// keys move it by one degree.
class HueStrip : public QWidget {
    Q_OBJECT
public:
    explicit HueStrip(QWidget *parent = nullptr);

    int hue() const { return m_hue; }
    // No signal follows.
    void setHue(int hue);
    QSize sizeHint() const override { return {300, 22}; }

Q_SIGNALS:
    void picked(int hue);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(int hue);

    int m_hue = 0;
};

} // namespace nuvaro
