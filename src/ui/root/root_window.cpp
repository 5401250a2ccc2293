#include "ui/root/root_window.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/root/panel.h"
#include "ui/utils/connection_mark.h"
#include "ui/utils/ui_context.h"

#include <QLabel>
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
    , m_notice(new QLabel(this))
    , m_noticeTimer(new QTimer(this))
    , m_mark(new ConnectionMark(context.app().streamStatus(), context.texts(), this)) {
    setWindowTitle(QStringLiteral("Nuvaro"));
    setMinimumSize(360, 480);
    // The narrow flag must be right before any layout below reacts to the new size.
    installEventFilter(this);
    m_context.app().interfaceState().updateNarrowLayout(width());
    m_context.restart = [this] { restart(); };

    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(
        QStringLiteral("background:#E5484D; color:white; padding:6px; font-weight:bold;"));
    m_notice->hide();
    m_noticeTimer->setSingleShot(true);
    connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    connect(&m_context.app().connectionNotice(), &ConnectionNotice::problem, this, &RootWindow::showProblem);
    buildPanel(signedIn);
}

RootWindow::~RootWindow() {
    // The context outlives the window in tests and restarts; it must not call back into a window that went.
    m_context.restart = nullptr;
}

bool RootWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == this && event->type() == QEvent::Resize) {
        m_context.app().interfaceState().updateNarrowLayout(
            static_cast<QResizeEvent *>(event)->size().width());
        QTimer::singleShot(0, this, [this] { m_mark->display(m_context.app().streamStatus().state()); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void RootWindow::buildPanel(bool signedIn) {
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_notice->setParent(holder);
    layout->addWidget(m_notice);
    m_panel = new Panel(m_context, m_rp, signedIn, holder);
    layout->addWidget(m_panel, 1);
    QWidget *old = takeCentralWidget();
    setCentralWidget(holder);
    if (old) old->deleteLater();
    m_mark->raise();
}

void RootWindow::restart() {
    // The desktop has no process restart to ask for; rebuilding the root does the work.
    if (m_context.chatPanelPop) m_context.chatPanelPop();
    if (m_context.infoPanelPop) m_context.infoPanelPop();
    m_context.chatPanelPop = nullptr;
    m_context.infoPanelPop = nullptr;
    m_context.app().interfaceState().resetLayoutMode();
    const auto session = m_context.app().operatorRepository().getLogin();
    // Deferred: restart is usually asked for by a button inside the panel that is about to go.
    QTimer::singleShot(0, this, [this, signedIn = session && !session->isEmpty()] { buildPanel(signedIn); });
}

void RootWindow::showProblem(const QString &what) {
    m_notice->setText(m_context.texts().connectionProblem());
    m_notice->setToolTip(what);
    m_notice->show();
    m_noticeTimer->start(kNoticeMs);
}

} // namespace nuvaro
