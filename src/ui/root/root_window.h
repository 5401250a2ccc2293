#pragma once

#include <QMainWindow>
#include <QPointer>

#include "ui/root/panel.h"

#include <optional>

class QLabel;
class QPushButton;

class QTimer;

namespace nuvaro {

class UiContext;

// The console's window: it holds the root panel and can build it afresh (App restart) while the stores and
// everything else of the process stay.
class RootWindow : public QMainWindow {
    Q_OBJECT
public:
    RootWindow(UiContext &context, std::optional<QString> rp, bool signedIn);
    ~RootWindow() override;

    Panel *panel() const { return m_panel; }
    // The notice across the top of the window: what went wrong, while it is shown.
    QWidget *noticeBar() const { return m_noticeBar; }
    QLabel *noticeLine() const { return m_notice; }
    // Rebuilds the interface from the root as a fresh start would.
    void restart();
    // Shown, restored and in front, as a later start of the console asks.
    void bringToFront();
    // A reset code that came after the start: the sign-in screen opens its new-password page with it, and
    // it stands for the start's code from now on.
    void openResetCode(const QString &code);
    // Ends the console whether or not a tray would keep it: what the store holds back is kept first.
    void quit();

Q_SIGNALS:
    // The window closed for good; the process ends with it. Sent once.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanel(bool signedIn);
    void showProblem(const QString &what);
    void showText(const QString &text);
    void showRefusal(const QString &operation);
    void showRetry(bool offered);
    bool keepsRunningInTray() const;

    UiContext &m_context;
    std::optional<QString> m_rp;
    QPointer<Panel> m_panel;
    QWidget *m_noticeBar;
    QLabel *m_notice;
    QPushButton *m_retry;
    QTimer *m_noticeTimer;
    bool m_quitting = false;
    bool m_closed = false;
};

} // namespace nuvaro
