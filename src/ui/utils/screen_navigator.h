#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace nuvaro {

class PageStack;

// The window's stack of whole screens: the inbox at the bottom, administration screens opened over it.
// A screen opened here goes when it asks to close; then the opener hears of it, and the keyboard is back
// where it was when the screen opened.
class ScreenNavigator : public QObject {
    Q_OBJECT
public:
    explicit ScreenNavigator(PageStack *stack, QObject *parent = nullptr);

    template <class Screen>
    void open(Screen *screen, std::function<void()> closed = {}) {
        show(screen, std::move(closed));
        const QPointer<Screen> opened(screen);
        connect(screen, &Screen::closeRequested, this, [this, opened] {
            if (opened) close(opened);
        });
    }
    // Takes the screen away, and every screen opened over it.
    void close(QWidget *screen);
    QWidget *top() const;
    int depth() const;

private:
    void show(QWidget *screen, std::function<void()> closed);

    QPointer<PageStack> m_stack;
    // Where the keyboard was when each open screen came.
    QHash<const QWidget *, QPointer<QWidget>> m_cameFrom;
};

} // namespace nuvaro
