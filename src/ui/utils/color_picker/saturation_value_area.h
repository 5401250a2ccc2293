#pragma once

#include <QWidget>

namespace nuvaro {

// The square of a colour picker: saturation grows to the right and brightness upwards, for one hue.
// Arrow keys move the mark by one hundredth.
class SaturationValueArea : public QWidget {
    Q_OBJECT
public:
    explicit SaturationValueArea(QWidget *parent = nullptr);

    void setHue(int hue);
    // Saturation and value from 0 to 1; no signal follows.
    void setSaturationValue(double saturation, double value);
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }

Q_SIGNALS:
    void picked(double saturation, double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pickAt(const QPointF &point);
    void pick(double saturation, double value);

    int m_hue = 0;
    double m_saturation = 1;
    double m_value = 1;
};

} // namespace nuvaro
