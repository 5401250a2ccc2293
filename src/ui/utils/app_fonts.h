#pragma once

#include <QString>

namespace nuvaro {

// The faces bundled into the console: Vazirmatn for text (Persian shaping) and Material Icons for icons.
class AppFonts {
public:
    // Registers the bundled faces with the application; safe to call more than once.
    static bool load();
    static QString textFamily() { return QStringLiteral("Vazirmatn"); }
    static QString iconFamily() { return QStringLiteral("Material Icons"); }
};

} // namespace nuvaro
