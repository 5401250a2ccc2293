#pragma once

#include "ui/utils/retry_panel.h"

#include <QPushButton>
#include <QStackedWidget>

#include <variant>

namespace nuvaro {

// Shows a widget-values state on a settings frame: the form (drawn by `draw`) once the values are here,
// the failure page with its retry when the widget could not be read, the turning arc before that.
template <class Loaded, class LoadFailed, class State, class Draw>
void showWidgetValuesState(const State &state, QStackedWidget *pages, QWidget *loading, RetryPanel *failed,
                           Draw draw) {
    if (const auto *loaded = std::get_if<Loaded>(&state)) {
        draw(*loaded);
    } else if (std::holds_alternative<LoadFailed>(state)) {
        pages->setCurrentWidget(failed);
        failed->retryButton()->setFocus();
    } else {
        pages->setCurrentWidget(loading);
    }
}

} // namespace nuvaro
