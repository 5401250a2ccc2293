#pragma once

#include <functional>

namespace nuvaro {

class AppContext;
class AppLocalizations;
class FocusRegistry;

// What every screen is given: the process-wide objects, the text set in force, the focus registry, and
// the hooks of the root (App restart, and the pop callbacks of the wide layout's side panels).
class UiContext {
public:
    UiContext(AppContext &app, const AppLocalizations &texts, FocusRegistry &focus)
        : m_app(app)
        , m_texts(texts)
        , m_focus(focus) {}

    AppContext &app() const { return m_app; }
    const AppLocalizations &texts() const { return m_texts; }
    FocusRegistry &focus() const { return m_focus; }

    std::function<void()> restart;
    std::function<void()> chatPanelPop;
    std::function<void()> infoPanelPop;

private:
    AppContext &m_app;
    const AppLocalizations &m_texts;
    FocusRegistry &m_focus;
};

} // namespace nuvaro
