#pragma once

namespace nuvaro {

// True while either Shift key is held; the chat input reads it to tell Enter from Shift+Enter.
bool isShiftPressed();

} // namespace nuvaro
