#pragma once

#include <QPushButton>
#include <QTimer>

namespace nuvaro {

// A page's main button: while its request runs it shows a turning arc instead of its text and ignores
// presses, so nothing is sent twice.
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    explicit BusyButton(const QString &text, QWidget *parent = nullptr);

    void setBusy(bool busy);
    // The text shown while idle.
    void setLabel(const QString &text);
    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    void pressedWhenIdle();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QTimer m_spin;
    int m_angle = 0;
    bool m_busy = false;
};

} // namespace nuvaro
