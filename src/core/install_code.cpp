/*
 * Builds what a site owner needs from the service base: an HTML snippet, a stand-alone page
 * address and a plug-in address. Each address starts from serviceAddress(), and both values placed
 * in the snippet's script go through javaScriptString() first.
 */
#include "core/install_code.h"

#include "core/service_address.h"

namespace nuvaro {
QString javaScriptString(const QString &text) {
    QString quoted = QStringLiteral("\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c == u'/' && i > 0 && text.at(i - 1) == u'<') {
            quoted += QStringLiteral("\\/"); // "</script" would end the element
        } else if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + u'"';
}

QString getWidgetHtmlCode(const QString &au, const QUrl &serviceBase) {
    const QString loader =
        javaScriptString(serviceAddress(serviceBase, QStringLiteral("/widget2/install.js")));
    // The overlay doubles as the "not loaded yet" flag: the first input event removes it and adds
    // the loader, and a later call that finds no overlay loads nothing. Both values go in through
    // one arg() call, so a "%2" inside the first is not taken for a placeholder.
    const QString script =
        QStringLiteral(
            "document.addEventListener(\"DOMContentLoaded\",function(){var o=document.createElement(\"div\");"
            "o.id=\"overlay\";o.style.cssText=\"position: fixed;width: 100%;height: 100%;top: 0;left: 0;"
            "right: 0;bottom: 0;background-color: rgba(255,255,255,0);z-index: 2;\";"
            "document.body.appendChild(o);var e=[\"mousedown\",\"mousemove\",\"mouseup\",\"touchstart\","
            "\"touchmove\",\"touchend\",\"keydown\",\"keyup\"];function h(){var l=document.getElementById("
            "\"overlay\");if(l){l.remove();window.NUVARO_ID=%1;var s=document.createElement(\"script\");"
            "s.src=%2;s.async=0;document.head.appendChild(s);}e.forEach(function(n){"
            "document.body.removeEventListener(n,h);});}e.forEach(function(n){"
            "document.body.addEventListener(n,h);});});")
            .arg(javaScriptString(au), loader);
    return QStringLiteral("<!--start NUVARO code-->\n<script type=\"text/javascript\">\n") + script +
           QStringLiteral("\n</script>\n<!--end NUVARO code-->\n");
}

QUrl standAlonePageAddress(const QString &au, const QUrl &serviceBase) {
    // Encoding keeps characters such as "&" and "#" inside the w parameter: "a&b" is sent as
    // "a%26b".
    return QUrl(serviceAddress(serviceBase, QStringLiteral("/widget2/?w=")) +
                    QString::fromLatin1(QUrl::toPercentEncoding(au)),
                QUrl::StrictMode);
}

QUrl wordpressPluginAddress(const QUrl &serviceBase) {
    return QUrl(serviceAddress(serviceBase, QStringLiteral("/download/nuvaro-wordpress.zip")));
}

} // namespace nuvaro
