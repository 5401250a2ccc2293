#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// One notification on screen: the sender's icon, the summary, the body and, when the sender offered an
// inline answer, a field to type it in. Clicking the card is the notification's default action.
class NotificationPopup : public QFrame {
    Q_OBJECT
public:
    explicit NotificationPopup(uint id, QWidget *parent = nullptr);

    uint id() const { return m_id; }
    void show(const QIcon &icon, const QString &summary, const QString &body, const QStringList &actions,
              const QString &replyPlaceholder);

Q_SIGNALS:
    void invoked(uint id, const QString &action);
    void replied(uint id, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void sendReply();

    uint m_id;
    QLabel *m_icon;
    QLabel *m_summary;
    QLabel *m_body;
    QLineEdit *m_reply;
    QPushButton *m_send;
    bool m_hasDefault = false;
};
