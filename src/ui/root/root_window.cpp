#include "ui/root/root_window.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "data/repository/app_repository.h"
#include "ui/root/console_tray.h"
#include "ui/root/damaged_store_dialog.h"
#include "ui/root/panel.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/ui_context.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kNoticeMs = 6000;

} // namespace

RootWindow::RootWindow(UiContext &context, std::optional<QString> rp, bool signedIn)
    : m_context(context)
    , m_rp(std::move(rp))
    , m_noticeBar(new QWidget(this))
    , m_notice(new QLabel(m_noticeBar))
    , m_retry(new QPushButton(context.texts().retryButton(), m_noticeBar))
    , m_noticeTimer(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Nuvaro"));
    setMinimumSize(360, 480);
    // The narrow flag must be right before any layout below reacts to the new size.
    installEventFilter(this);
    m_context.app().interfaceState().updateNarrowLayout(width());
    m_context.restart = [this] { restart(); };
    m_context.quit = [this] { quit(); };
    // The desktop session ending closes the window for good, not into the tray; a window that would not
    // close would hold up the log-out.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_quitting = true; });

    m_noticeBar->setObjectName(QStringLiteral("connectionNotice"));
    m_noticeBar->setAttribute(Qt::WA_StyledBackground);
    m_noticeBar->setStyleSheet(QStringLiteral("#connectionNotice { background:#E5484D; }"));
    auto *noticeRow = new QHBoxLayout(m_noticeBar);
    noticeRow->setContentsMargins(8, 2, 8, 2);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(QStringLiteral("color:white; padding:4px; font-weight:bold;"));
    m_retry->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #E5484D; border: none; "
                                          "border-radius: 6px; padding: 4px 12px; font-weight: bold; }"));
    m_retry->setCursor(Qt::PointingHandCursor);
    m_retry->hide();
    noticeRow->addStretch();
    noticeRow->addWidget(m_notice);
    noticeRow->addWidget(m_retry);
    noticeRow->addStretch();
    m_noticeBar->hide();
    m_noticeTimer->setSingleShot(true);
    connect(m_noticeTimer, &QTimer::timeout, this, [this] {
        if (!m_context.app().connectionNotice().hasRetry()) setBannerVisible(m_noticeBar, false);
    });
    ConnectionNotice *notice = &m_context.app().connectionNotice();
    connect(notice, &ConnectionNotice::problem, this, &RootWindow::showProblem);
    connect(notice, &ConnectionNotice::said, this, &RootWindow::showText);
    connect(notice, &ConnectionNotice::refusal, this, &RootWindow::showRefusal);
    connect(notice, &ConnectionNotice::retryChanged, this, &RootWindow::showRetry);
    connect(m_retry, &QPushButton::clicked, notice, &ConnectionNotice::retry);
    buildPanel(signedIn);
}

RootWindow::~RootWindow() {
    // The context outlives the window in tests and restarts; it must not call back into a window that went.
    m_context.restart = nullptr;
    m_context.quit = nullptr;
    // Requests cut off while the screens go report their failure: not to a window half taken down.
    m_context.app().connectionNotice().disconnect(this);
}

// A filter that the window installs on itself sees the resize before the window's own handlers do.
// The event then goes on to the base class, so the resize takes its normal course.
bool RootWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == this && event->type() == QEvent::Resize) {
        m_context.app().interfaceState().updateNarrowLayout(
            static_cast<QResizeEvent *>(event)->size().width());
    }
    return QMainWindow::eventFilter(watched, event);
}

void RootWindow::closeEvent(QCloseEvent *event) {
    // Conversations and notifications keep coming while the window waits in the tray.
    if (!m_quitting && keepsRunningInTray()) {
        event->ignore();
        hide();
        return;
    }
    QMainWindow::closeEvent(event);
    if (std::exchange(m_closed, true)) return;
    // The writes the store could not take yet wait for the next start; when even that fails, the operator
    // hears it while the window is still here.
    if (!m_context.app().keepHeldWrites()) heldWritesNotKeptDialog(this, m_context.texts());
    Q_EMIT quitRequested();
}

bool RootWindow::keepsRunningInTray() const {
    return m_context.tray && m_context.tray->shown() && m_context.app().appRepository().closeToTray();
}

void RootWindow::quit() {
    m_quitting = true;
    close();
}

void RootWindow::buildPanel(bool signedIn) {
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar must leave the old holder here, or it would be deleted along with it below.
    m_noticeBar->setParent(holder);
    layout->addWidget(m_noticeBar);
    m_panel = new Panel(m_context, m_rp, signedIn, holder);
    layout->addWidget(m_panel, 1);
    setWindowTitle(QStringLiteral("Nuvaro"));
    m_context.app().connectionNotice().withdrawRetry();
    // Taking the widget out passes its ownership to this method; on the first build there is none
    // and the result is null. deleteLater() lets code of the old tree that is still on the stack
    // finish first.
    QWidget *old = takeCentralWidget();
    setCentralWidget(holder);
    if (old) old->deleteLater();
}

void RootWindow::restart() {
    // The desktop has no process restart to ask for; rebuilding the root does the work.
    if (m_context.chatPanelPop) m_context.chatPanelPop();
    if (m_context.infoPanelPop) m_context.infoPanelPop();
    // Both callbacks have run by now; once cleared, they are skipped by the next restart unless
    // someone sets them again.
    m_context.chatPanelPop = nullptr;
    m_context.infoPanelPop = nullptr;
    m_context.app().interfaceState().resetLayoutMode();
    // Read now and captured by value for the queued build; a missing login and an empty one both
    // count as signed out.
    const auto session = m_context.app().operatorRepository().getLogin();
    // Deferred: restart is usually asked for by a button inside the panel that is about to go.
    QTimer::singleShot(0, this, [this, signedIn = session && !session->isEmpty()] { buildPanel(signedIn); });
}

void RootWindow::bringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void RootWindow::openResetCode(const QString &code) {
    m_rp = code;
    if (m_panel) m_panel->openResetCode(code);
}

// The label shows the general text and the tooltip the details. The tooltip has to be set after
// showText(), which clears it.
void RootWindow::showProblem(const QString &what) {
    showText(m_context.texts().connectionProblem());
    m_notice->setToolTip(what);
}

void RootWindow::showRefusal(const QString &operation) {
    showText(m_context.texts().serviceRefused());
    m_notice->setToolTip(operation);
}

void RootWindow::showText(const QString &text) {
    m_notice->setText(text);
    m_notice->setToolTip(QString());
    setBannerVisible(m_noticeBar, true);
    m_noticeTimer->start(kNoticeMs);
}

void RootWindow::showRetry(bool offered) {
    m_retry->setVisible(offered);
    if (offered) {
        setBannerVisible(m_noticeBar, true);
    } else if (!m_noticeTimer->isActive()) {
        setBannerVisible(m_noticeBar, false);
    }
}

} // namespace nuvaro
