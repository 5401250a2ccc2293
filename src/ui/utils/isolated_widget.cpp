/*
 * Fills a panel edge to edge with a page stack of its own and hands out callbacks that pop it.
 */
#include "ui/utils/isolated_widget.h"

#include "core/log_categories.h"

#include <QPointer>
#include <QVBoxLayout>

namespace nuvaro {

IsolatedWidget::IsolatedWidget(QWidget *first, const QString &key, QWidget *parent)
    : QWidget(parent)
    , m_stack(new PageStack(first, this))
    , m_key(key) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

void IsolatedWidget::pop() {
    if (!m_stack->pop())
        qCDebug(lcInterface) << "No more routes to pop!";
}

// The callback may outlive the panel: the QPointer turns null on destruction, and the call then
// does nothing.
std::function<void()> IsolatedWidget::popCallback() {
    QPointer<IsolatedWidget> self(this);
    return [self] {
        if (self)
            self->pop();
    };
}

} // namespace nuvaro
