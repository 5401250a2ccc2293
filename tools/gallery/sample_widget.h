#pragma once

#include "data/m_widget.h"
#include "gallery.h"

namespace nuvaro {

// The demo shop's widget, as the settings scenes show it.
inline MWidget sampleBookstore(bool fa) {
    MWidget widget;
    widget.au = QStringLiteral("wishop");
    widget.name = pick(fa, "فروشگاه کتاب نوا", "Nova Books");
    widget.config.color = QColor::fromRgb(0x8E44AD);
    return widget;
}

} // namespace nuvaro
