#include "data/source/envelope.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>

namespace nuvaro {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Cipher = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

// Every stream message is deciphered: the cipher is looked up once, and each thread keeps one context that
// every run sets up afresh (key, IV and direction), instead of the library looking the cipher up and the
// context being made per message.
const EVP_CIPHER *aes128Cbc() {
    static const Cipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free);
    return cipher.get();
}

EVP_CIPHER_CTX *threadContext() {
    thread_local const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    return context.get();
}

std::optional<QByteArray> run(bool encrypt, const QByteArray &key, const QByteArray &iv,
                              const QByteArray &input) {
    if (key.size() != 16 || iv.size() != 16) return std::nullopt;
    EVP_CIPHER_CTX *context = threadContext();
    const EVP_CIPHER *cipher = aes128Cbc();
    if (!context || !cipher) return std::nullopt;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex2(context, cipher, keyBytes, ivBytes, encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    if (EVP_CipherUpdate(context, out, &written,
                         reinterpret_cast<const unsigned char *>(input.constData()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context, out + written, &finalWritten) != 1)
        return std::nullopt; // wrong padding or a length that is not whole blocks
    output.truncate(written + finalWritten);
    return output;
}

// The value of a base64 digit of the standard alphabet, or -1.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Decodes the form every sealed payload has (whole groups of four, padded at the end) in one pass; none for
// anything else, which the general decoder then judges. Unused low bits of the last digit are ignored, as
// that decoder ignores them.
std::optional<QByteArray> decodePaddedBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    QByteArray out(static_cast<qsizetype>(text.size() / 4 * 3 - padding), Qt::Uninitialized);
    char *write = out.data();
    const std::size_t digits = text.size() - padding;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int value = base64Digit(text[i]);
        if (value < 0) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            *write++ = static_cast<char>(group >> 16);
            *write++ = static_cast<char>(group >> 8);
            *write++ = static_cast<char>(group);
            group = 0;
        }
    }
    if (padding == 1) {
        *write++ = static_cast<char>(group >> 10);
        *write++ = static_cast<char>(group >> 2);
    } else if (padding == 2) {
        *write++ = static_cast<char>(group >> 4);
    }
    return out;
}

std::optional<QByteArray> decodeBase64(std::string_view text) {
    if (auto fast = decodePaddedBase64(text)) return fast;
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decoded.decoded;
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
    const auto decoded = decodeBase64(base64);
    if (!decoded || decoded->isEmpty()) return std::nullopt;
    auto plain = run(false, m_key, m_iv, *decoded);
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
