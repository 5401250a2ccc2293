#pragma once

#include <QAbstractButton>

namespace nuvaro {

// An on/off switch drawn flat in the theme's colours; scale shrinks it (the settings rows use 0.7).
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr, qreal scale = 1.0);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_scale;
};

} // namespace nuvaro
