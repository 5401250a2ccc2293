#pragma once

#include <QFrame>

namespace nuvaro {

// A coloured box with an icon and a line of advice that takes the user where the advice is followed;
// pressable with the mouse, Enter or Space.
class NoticeBox : public QFrame {
    Q_OBJECT
public:
    NoticeBox(const QString &icon, const QString &text, const QColor &color, QWidget *parent = nullptr);

Q_SIGNALS:
    void pressed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace nuvaro
