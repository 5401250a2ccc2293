#include "ui/utils/banner_visibility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace nuvaro {
namespace {

const QString kPendingName = QStringLiteral("pendingBannerChange");

// Kept by a banner whose change waits: applies the last one asked once no mouse button is held. It watches
// the whole application because the release goes to whatever was pressed, never to the banner.
class PendingBannerChange : public QObject {
public:
    PendingBannerChange(QWidget *banner, bool visible)
        : QObject(banner)
        , m_banner(banner)
        , m_visible(visible) {
        setObjectName(kPendingName);
        QCoreApplication::instance()->installEventFilter(this);
    }

    // A change asked back to where the banner stands leaves nothing to wait for.
    void want(bool visible) {
        m_visible = visible;
        if (m_banner->isHidden() != visible) finish();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        const bool mouseLetGo = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
        if (mouseLetGo && !m_checkQueued) {
            m_checkQueued = true;
            // After the release has reached what was pressed, so that its click lands where it began.
            QTimer::singleShot(0, this, &PendingBannerChange::applyOnceReleased);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void applyOnceReleased() {
        m_checkQueued = false;
        if (m_applied || QGuiApplication::mouseButtons() != Qt::NoButton) return;
        // Gone first: a banner whose own setVisible asks for the change again must find nothing waiting.
        QWidget *banner = m_banner;
        const bool visible = m_visible;
        finish();
        banner->setVisible(visible);
    }

    // Leaves the banner at once, so that a change asked from now on is not taken for a waiting one.
    void finish() {
        m_applied = true;
        QCoreApplication::instance()->removeEventFilter(this);
        setParent(nullptr);
        deleteLater();
    }

    QWidget *m_banner; // the parent: this goes with it
    bool m_visible;
    bool m_checkQueued = false;
    bool m_applied = false;
};

} // namespace

void setBannerVisible(QWidget *banner, bool visible) {
    if (!banner) return;
    auto *pending = dynamic_cast<PendingBannerChange *>(
        banner->findChild<QObject *>(kPendingName, Qt::FindDirectChildrenOnly));
    if (pending) {
        pending->want(visible);
        return;
    }
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        banner->setVisible(visible);
        return;
    }
    if (banner->isHidden() != visible) return; // already as asked: nothing to wait for
    new PendingBannerChange(banner, visible);
}

} // namespace nuvaro
