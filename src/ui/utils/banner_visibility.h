#pragma once

class QWidget;

namespace nuvaro {

// Shows or hides a banner: a notice, a refusal or failure line, the window's connection notice, anything
// that appears or goes in a layout and so moves what is around it. While a mouse button is held the change
// waits for its release, so that the control the operator pressed is still under the pointer when the click
// ends, and nothing that moved there takes it. Several changes asked meanwhile come to the last one.
void setBannerVisible(QWidget *banner, bool visible);

} // namespace nuvaro
