#pragma once

namespace nuvaro {

class UiContext;

// Fills the context's openers with the screens that exist, each opened over the inbox by the navigator.
void installScreenOpeners(UiContext &context);

} // namespace nuvaro
