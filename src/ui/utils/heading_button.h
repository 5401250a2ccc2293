#pragma once

#include <QPushButton>

namespace nuvaro {

// A flat button that in some layout only shows a title and presses nothing: a screen reader meets it as a
// heading named by its accessible name, and Tab passes it by.
class HeadingButton : public QPushButton {
    Q_OBJECT
public:
    explicit HeadingButton(QWidget *parent = nullptr);
};

} // namespace nuvaro
