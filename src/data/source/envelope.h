#pragma once

#include "data/json.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace nuvaro {

// The service's cipher: AES-128-CBC with PKCS7 padding and standard Base64, for request envelopes and
// stream payloads. The key and IV are the operator-supplied settings; they are never logged.
class Envelope {
public:
    Envelope(QByteArray key, QByteArray iv);

    QString encipher(const QString &plain) const;
    std::optional<QString> decipher(const QString &base64) const;
    // The deciphered UTF-8 bytes; none when the text does not decipher to UTF-8 with this key.
    std::optional<QByteArray> decipherBytes(std::string_view base64) const;

    // For stream payloads: the decoder never fails, it gives its input back when it cannot decipher.
    QString theEncoder(const QString &text) const { return encipher(text); }
    QString theDecoder(const QString &text) const { return decipher(text).value_or(text); }

    // The request envelope {"e","f","h","p"}: the parameter form has "h" "1" and an object "p"; the query
    // form has "h" "0", "p" "" and the query inside "f".
    static Json build(qint64 sentAtMs, const QString &f, bool parameterForm, const Json &parameters);
    QString seal(qint64 sentAtMs, const QString &f, bool parameterForm, const Json &parameters) const;

private:
    QByteArray m_key;
    QByteArray m_iv;
};

} // namespace nuvaro
