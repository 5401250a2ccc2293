/*
 * Sets up left-to-right mail entry and cuts the text at the first character outside a small fixed
 * set.
 */
#include "ui/login/mail_filled_input.h"

#include <QLineEdit>

namespace nuvaro {

MailFilledInput::MailFilledInput(const QString &label, bool dark, QWidget *parent)
    : FilledInput(label, dark, parent) {
    field()->setPlaceholderText(QStringLiteral("sara.ahmadi@company.com"));
    field()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    field()->setLayoutDirection(Qt::LeftToRight);
}

QString MailFilledInput::keep(const QString &text) {
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        const bool latin = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!latin && c != u'.' && c != u'-' && c != u'_' && c != u'@') break;
    }
    return text.left(end);
}

} // namespace nuvaro
