#include "ui/utils/screen_navigator.h"

#include "ui/utils/focus_registry.h"
#include "ui/utils/page_stack.h"

#include <QApplication>

namespace nuvaro {
ScreenNavigator::ScreenNavigator(PageStack *stack, QObject *parent)
    : QObject(parent)
    , m_stack(stack) {}

void ScreenNavigator::show(QWidget *screen, std::function<void()> closed) {
    if (!m_stack) {
        screen->deleteLater();
        return;
    }
    if (closed) {
        // Runs once the screen is gone, whoever took it away.
        connect(screen, &QObject::destroyed, this, [closed = std::move(closed)] { closed(); });
    }
    m_cameFrom.insert(screen, QApplication::focusWidget());
    connect(screen, &QObject::destroyed, this, [this, screen] { m_cameFrom.remove(screen); });
    // Joining the window clears the focus the screen gave one of its fields while it was being built.
    const QPointer<QWidget> chosen = screen->focusWidget();
    m_stack->push(screen);
    openingFocus(screen, chosen)->setFocus(Qt::OtherFocusReason);
}

void ScreenNavigator::close(QWidget *screen) {
    if (!m_stack || !screen || m_stack->indexOf(screen) <= 0) return;
    const QPointer<QWidget> cameFrom = m_cameFrom.value(screen);
    // Popping hides at once and deletes later: the screen may be the one asking, inside its own signal.
    while (m_stack->depth() > 1 && m_stack->indexOf(screen) > 0) {
        if (!m_stack->pop()) break;
    }
    // Hiding the screen handed the keyboard to whatever came next in the window; the operator goes on
    // typing where they were, in the field they had chosen before.
    if (cameFrom && cameFrom->isVisible() && cameFrom->isEnabled()) cameFrom->setFocus(Qt::OtherFocusReason);
}

QWidget *ScreenNavigator::top() const {
    return m_stack ? m_stack->top() : nullptr;
}

int ScreenNavigator::depth() const {
    return m_stack ? m_stack->depth() : 0;
}

} // namespace nuvaro
