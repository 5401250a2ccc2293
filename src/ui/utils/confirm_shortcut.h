#pragma once

#include <functional>

class QWidget;

namespace nuvaro {

// Ctrl+Enter anywhere inside `scope` confirms: forms whose text fields take Enter as a line break.
void onCtrlEnter(QWidget *scope, std::function<void()> confirm);

} // namespace nuvaro
