/*
 * Binds the callback to Ctrl with Return and with the keypad's Enter, which Qt treats as different
 * keys; both shortcuts belong to the scope and go with it.
 */
#include "ui/utils/confirm_shortcut.h"

#include <QShortcut>
#include <QWidget>

namespace nuvaro {

void onCtrlEnter(QWidget *scope, std::function<void()> confirm) {
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, scope);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, scope, confirm);
    }
}

} // namespace nuvaro
