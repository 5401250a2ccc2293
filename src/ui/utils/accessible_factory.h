#pragma once

namespace nuvaro {

// Lets screen readers meet the console's own widgets as what they are (tabs, pictures) rather than as the
// generic buttons and labels they are built from. Safe to call more than once; the widgets concerned call
// it when they are made.
void installAccessibleFactory();

} // namespace nuvaro
