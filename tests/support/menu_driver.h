#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace nuvaro::test {

// Picks an item of the menu that is about to open, as the operator would. The offscreen platform can leave
// the closed menu as the active window, and shortcuts of the window that opened it would then never fire: that
// window is made active again, as a desktop does.
inline void chooseFromNextMenu(const QString &text) {
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                const QPointer<QWidget> owner = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                QTimer::singleShot(0, [owner] {
                    if (owner && owner->isVisible()) owner->activateWindow();
                });
                break;
            }
        }
        poll->deleteLater();
    });
    poll->start();
}

} // namespace nuvaro::test
