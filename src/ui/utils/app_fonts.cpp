#include "ui/utils/app_fonts.h"

#include "core/log_categories.h"

#include <QFontDatabase>

// The faces live in a static library's resources, which the linker keeps only when asked for by name.
static void initFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace nuvaro {

bool AppFonts::load() {
    static bool loaded =
        [] {
            initFontResources();
            bool ok = true;
            for (const char *file : {":/fonts/Vazirmatn-Regular.ttf", ":/fonts/Vazirmatn-Light.ttf",
                                     ":/fonts/Vazirmatn-Medium.ttf", ":/fonts/Vazirmatn-Bold.ttf",
                                     ":/fonts/MaterialIcons-Regular.ttf"})
                ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
            if (!ok)
                qCWarning(lcInterface)
                    << "the bundled fonts could not be loaded; text falls back to the system faces";
            return ok;
        }();
    return loaded;
}

} // namespace nuvaro
