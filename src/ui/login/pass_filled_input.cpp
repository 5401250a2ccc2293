/*
 * Sets up masked, left-to-right password entry and strips what is not a Latin letter or digit.
 */
#include "ui/login/pass_filled_input.h"

#include <QLineEdit>

namespace nuvaro {

PassFilledInput::PassFilledInput(const QString &label, bool dark, QWidget *parent)
    : FilledInput(label, dark, parent) {
    field()->setEchoMode(QLineEdit::Password);
    field()->setPlaceholderText(QStringLiteral("********"));
    field()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    field()->setStyleSheet(QStringLiteral("lineedit-password-character: 8226;"));
    field()->setLayoutDirection(Qt::LeftToRight);
}

QString PassFilledInput::keep(const QString &text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // A refused character is skipped and the scan goes on, unlike in the mail field: "ab-1"
        // gives "ab1", not "ab".
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) kept.append(c);
    }
    return kept;
}

} // namespace nuvaro
