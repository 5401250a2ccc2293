#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

// What a screen shows in place of its content when the service did not answer: an icon, one line saying
// what is missing, and a button that asks again.
class RetryPanel : public QWidget {
    Q_OBJECT
public:
    RetryPanel(const QString &text, const QString &retryText, bool dark, QWidget *parent = nullptr);
    QPushButton *retryButton() const { return m_retry; }
    // Puts the panel in front on its page stack, with the focus on its button.
    void showIn(QStackedWidget *pages);

Q_SIGNALS:
    void retryRequested();

private:
    QPushButton *m_retry;
};

} // namespace nuvaro
