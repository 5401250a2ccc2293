#pragma once

#include <QFrame>

class QLabel;

namespace nuvaro {

class ActivityIndicator;
class MaterialIcon;

// The hub's call to train the widget's bot again: red and pressable while it waits, purple with a turning
// arc while training runs.
class TrainingBanner : public QFrame {
    Q_OBJECT
public:
    explicit TrainingBanner(QWidget *parent = nullptr);
    void setLook(bool running, const QString &text);
    bool running() const { return m_running; }
    QString text() const;

Q_SIGNALS:
    void pressed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MaterialIcon *m_warning;
    ActivityIndicator *m_busy;
    QLabel *m_text;
    bool m_running = false;
};

} // namespace nuvaro
