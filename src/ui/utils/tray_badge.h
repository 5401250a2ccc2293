#pragma once

namespace nuvaro {

// What screens may ask of the console's icon in the desktop's tray, without knowing how the tray is made.
class TrayBadge {
public:
    virtual ~TrayBadge() = default;
    // The number of unanswered conversations the icon carries.
    virtual void setCount(int count) = 0;
    // Whether the desktop shows the icon now, so that a closed window can be found again.
    virtual bool shown() const = 0;
};

} // namespace nuvaro
