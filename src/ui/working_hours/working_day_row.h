#pragma once

#include <QAbstractButton>

class QLabel;

namespace nuvaro {

class ToggleSwitch;

// One day of the week: its name with its hours under it, and its working-day switch at the end. The whole
// row is pressable (mouse, Enter or Space) to choose the hours; the switch reports its own presses.
class WorkingDayRow : public QAbstractButton {
    Q_OBJECT
public:
    WorkingDayRow(const QString &day, QWidget *parent = nullptr);

    ToggleSwitch *toggle() const { return m_switch; }
    QString hoursText() const;
    void setHours(const QString &text);
    void setWorking(bool working);
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_day;
    QLabel *m_hours;
    ToggleSwitch *m_switch;
};

} // namespace nuvaro
