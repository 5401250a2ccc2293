/*
 * Asks the windowing system directly whether Shift is down at call time.
 */
#include "core/keyboard_state.h"

#include <QGuiApplication>

namespace nuvaro {

bool isShiftPressed() {
    // queryKeyboardModifiers reads the keys' present state, while keyboardModifiers would give the
    // state as of the last event delivered, which can lag behind the keys.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace nuvaro
