#include "ui/utils/app_fonts.h"

#include <QFontDatabase>

namespace nuvaro {

bool AppFonts::load() {
    static bool loaded = [] {
        bool ok = true;
        for (const char *file : {":/fonts/Vazirmatn-Regular.ttf", ":/fonts/Vazirmatn-Light.ttf",
                                 ":/fonts/Vazirmatn-Medium.ttf", ":/fonts/Vazirmatn-Bold.ttf",
                                 ":/fonts/MaterialIcons-Regular.ttf"})
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
        return ok;
    }();
    return loaded;
}

} // namespace nuvaro
