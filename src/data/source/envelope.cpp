#include "data/source/envelope.h"

#include <openssl/evp.h>

#include <memory>

namespace nuvaro {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<QByteArray> run(bool encrypt, const QByteArray &key, const QByteArray &iv,
                              const QByteArray &input) {
    if (key.size() != 16 || iv.size() != 16) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char *>(input.constData()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return std::nullopt; // wrong padding or a length that is not whole blocks
    output.truncate(written + finalWritten);
    return output;
}

} // namespace

Envelope::Envelope(QByteArray key, QByteArray iv)
    : m_key(std::move(key))
    , m_iv(std::move(iv)) {}

QString Envelope::encipher(const QString &plain) const {
    const auto sealed = run(true, m_key, m_iv, plain.toUtf8());
    return sealed ? QString::fromLatin1(sealed->toBase64()) : QString();
}

std::optional<QByteArray> Envelope::decipherBytes(std::string_view base64) const {
    for (char c : base64) {
        if (static_cast<unsigned char>(c) > 127) return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromRawData(base64.data(), static_cast<qsizetype>(base64.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    auto plain = run(false, m_key, m_iv, decoded.decoded);
    // A payload that deciphers to bytes that are not UTF-8 was never meant for this key.
    if (!plain || !plain->isValidUtf8()) return std::nullopt;
    return plain;
}

std::optional<QString> Envelope::decipher(const QString &base64) const {
    for (QChar c : base64) {
        if (c.unicode() > 127) return std::nullopt;
    }
    const auto plain = decipherBytes(base64.toLatin1().toStdString());
    if (!plain) return std::nullopt;
    return QString::fromUtf8(*plain);
}

Json Envelope::build(qint64 sentAtMs, const QString &f, bool parameterForm, const Json &parameters) {
    Json envelope = Json::object();
    envelope["e"] = sentAtMs;
    envelope["f"] = f;
    envelope["h"] = parameterForm ? "1" : "0";
    envelope["p"] = parameterForm ? parameters : Json("");
    return envelope;
}

QString Envelope::seal(qint64 sentAtMs, const QString &f, bool parameterForm, const Json &parameters) const {
    return encipher(json::dump(build(sentAtMs, f, parameterForm, parameters)));
}

} // namespace nuvaro
