#include "ui/utils/accessible_factory.h"

#include "ui/utils/choice_bar.h"
#include "ui/utils/choice_tab_accessible.h"
#include "ui/utils/glyph_accessible.h"
#include "ui/utils/heading_button.h"
#include "ui/utils/material_icon.h"

#include <QAccessible>

namespace nuvaro {
namespace {

QAccessibleInterface *consoleAccessible(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String(ChoiceButton::staticMetaObject.className()))
        return new ChoiceTabAccessible(static_cast<ChoiceButton *>(object));
    if (className == QLatin1String(ChoiceBar::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::PageTabList);
    if (className == QLatin1String(MaterialIcon::staticMetaObject.className()))
        return new GlyphAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String(HeadingButton::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Heading);
    return nullptr;
}

} // namespace

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(consoleAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace nuvaro
