#include "ui/utils/focus_registry.h"

#include "app/interface_state.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

namespace nuvaro {

FocusRegistry::FocusRegistry(InterfaceState &state, QObject *parent)
    : QObject(parent)
    , m_state(state) {}

QWidget *FocusRegistry::setGlobalFocous(QWidget *node, const QString &key, bool focusOnThis) {
    if (m_state.narrowLayout() || !node) return node;
    m_focusNodes.insert(key, node);
    if (focusOnThis) m_globalFocus = node;
    node->installEventFilter(this);
    return node;
}

void FocusRegistry::focusGlobal() {
    if (m_globalFocus) m_globalFocus->setFocus(Qt::OtherFocusReason);
}

bool FocusRegistry::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && !m_state.narrowLayout()) {
        m_globalFocus = qobject_cast<QWidget *>(watched);
    } else if (event->type() == QEvent::FocusOut) {
        // Moving on with Tab is the keyboard's way through a screen: only a click elsewhere brings the
        // focus back, or a button would be out of the keyboard's reach.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            return QObject::eventFilter(watched, event);
        // The new focus is settled only after this event; look once it is.
        QTimer::singleShot(0, this, &FocusRegistry::restoreIfUnfocused);
    }
    return QObject::eventFilter(watched, event);
}

bool FocusRegistry::anyRegisteredHasFocus() const {
    for (const QPointer<QWidget> &node : m_focusNodes) {
        if (node && node->hasFocus()) return true;
    }
    return false;
}

void FocusRegistry::restoreIfUnfocused() {
    if (anyRegisteredHasFocus() || !m_globalFocus || !m_globalFocus->isVisible()) return;
    // Another window (a dialog) holding the focus keeps it.
    const QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() != m_globalFocus->window()) return;
    m_globalFocus->setFocus(Qt::OtherFocusReason);
}

} // namespace nuvaro
