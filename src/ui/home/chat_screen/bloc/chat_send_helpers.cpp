/*
 * Two stateless helpers used when sending: one builds the JSON for a mail to an absent visitor, or
 * a null Json as soon as one condition fails, and the other reduces a file name to a short suffix.
 */
#include "ui/home/chat_screen/bloc/chat_send_helpers.h"

#include "core/service_time.h"

namespace nuvaro {

Json getMailDataFromWidgetAndVisitor(const std::optional<MWidget> &widget, const Visitor &visitor,
                                     qint64 nowMs) {
    if (!widget || !widget->config.mail) return Json();
    const QString mail = visitor.mail.value_or(QString());
    if (mail.isEmpty()) return Json();
    const qint64 lastAction = serviceTimeMs(visitor.lastAction.trimmed());
    // A gap of exactly 40000 ms still counts as recent; 40001 passes.
    if (nowMs - lastAction <= 40000) return Json();
    Json data = Json::object();
    data["mail"] = mail.toStdString();
    data["title"] = widget->config.mailTitle.toStdString();
    data["content"] = widget->config.mailContent.toStdString();
    return data;
}

QString uploadExtension(const QString &fileName) {
    // The last dot decides: "a.tar.GZ" gives ".gz", while "a." and "a.p-g" give an empty string.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) return QString();
    const QString extension = fileName.mid(dot + 1);
    if (extension.isEmpty() || extension.size() > 10) return QString();
    for (const QChar c : extension) {
        const bool asciiAlnum =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!asciiAlnum) return QString();
    }
    return u'.' + extension.toLower();
}

} // namespace nuvaro
