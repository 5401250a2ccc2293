#pragma once

#include "ui/utils/page_stack.h"

#include <QWidget>

#include <functional>

namespace nuvaro {

// A side panel with its own page stack, so the chat and the visitor information navigate on their own.
class IsolatedWidget : public QWidget {
    Q_OBJECT
public:
    IsolatedWidget(QWidget *first, const QString &key, QWidget *parent = nullptr);

    PageStack &stack() { return *m_stack; }
    const QString &key() const { return m_key; }
    // The pop callback: removes the top page if there is more than one.
    void pop();
    std::function<void()> popCallback();

private:
    PageStack *m_stack;
    QString m_key;
};

} // namespace nuvaro
