#pragma once

#include <QString>
#include <QUrl>

namespace nuvaro {

// The HTML a site owner puts into the site's template: it fetches the widget's loader only after the
// visitor first touches the page, and only once.
QString getWidgetHtmlCode(const QString &au, const QUrl &serviceBase);
// The widget's stand-alone chat page.
QUrl standAlonePageAddress(const QString &au, const QUrl &serviceBase);
// The WordPress plug-in file.
QUrl wordpressPluginAddress(const QUrl &serviceBase);
// `text` as a double-quoted JavaScript string that cannot end the string or the script element around it.
QString javaScriptString(const QString &text);

} // namespace nuvaro
