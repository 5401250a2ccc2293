#include "data/source/envelope.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>

namespace nuvaro {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Cipher = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

// Every stream message is deciphered: the cipher is looked up once, and each thread keeps one context. The
// key schedule is the costly part of setting a context up, so a context last set up for the same key and
// direction only takes the new IV.
const EVP_CIPHER *aes128Cbc() {
    static const Cipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free);
    return cipher.get();
}

struct ThreadCipher {
    CipherContext context{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
    QByteArray key;
    int direction = -1; // none: the next run sets the context up in full
};

// The thread's context, set up for the key, IV and direction; null when that fails.
EVP_CIPHER_CTX *preparedContext(const QByteArray &key, const QByteArray &iv, int direction) {
    thread_local ThreadCipher state;
    const EVP_CIPHER *cipher = aes128Cbc();
    if (!state.context || !cipher) return nullptr;
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    const bool keyed = state.direction == direction && state.key == key;
    const int done = keyed ? EVP_CipherInit_ex2(state.context.get(), nullptr, nullptr, ivBytes, direction, nullptr)
                           : EVP_CipherInit_ex2(state.context.get(), cipher,
                                                reinterpret_cast<const unsigned char *>(key.constData()), ivBytes,
                                                direction, nullptr);
    state.direction = done == 1 ? direction : -1;
    state.key = key;
    return done == 1 ? state.context.get() : nullptr;
}

std::optional<QByteArray> run(bool encrypt, const QByteArray &key, const QByteArray &iv,
                              const QByteArray &input) {
    if (key.size() != 16 || iv.size() != 16) return std::nullopt;
    EVP_CIPHER_CTX *context = preparedContext(key, iv, encrypt ? 1 : 0);
    if (!context) return std::nullopt;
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

// Deciphering takes every stream payload, so it sets nothing up per payload: each thread keeps an AES-128
// block context keyed once, and the chaining and the padding are undone here. Setting up a chaining context
// per payload for its IV costs about as much as deciphering a short payload.
const EVP_CIPHER *aes128Blocks() {
    static const Cipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr), &EVP_CIPHER_free);
    return cipher.get();
}

struct ThreadBlockCipher {
    CipherContext context{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
    QByteArray key;
    bool keyed = false;
};

EVP_CIPHER_CTX *blockContext(const QByteArray &key) {
    thread_local ThreadBlockCipher state;
    if (!state.context || !aes128Blocks()) return nullptr;
    if (!state.keyed || state.key != key) {
        state.keyed = EVP_DecryptInit_ex2(state.context.get(), aes128Blocks(),
                                          reinterpret_cast<const unsigned char *>(key.constData()), nullptr,
                                          nullptr) == 1 &&
                      EVP_CIPHER_CTX_set_padding(state.context.get(), 0) == 1;
        state.key = key;
    }
    return state.keyed ? state.context.get() : nullptr;
}

// CBC deciphering with PKCS7 padding; none for a length that is not whole blocks or padding that is wrong.
std::optional<QByteArray> decipherChained(const QByteArray &key, const QByteArray &iv, const QByteArray &input) {
    constexpr qsizetype kBlock = 16;
    if (key.size() != kBlock || iv.size() != kBlock || input.isEmpty() || input.size() % kBlock != 0)
        return std::nullopt;
    EVP_CIPHER_CTX *context = blockContext(key);
    if (!context) return std::nullopt;
    QByteArray output(input.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    const auto *in = reinterpret_cast<const unsigned char *>(input.constData());
    int written = 0;
    if (EVP_DecryptUpdate(context, out, &written, in, static_cast<int>(input.size())) != 1 ||
        written != input.size())
        return std::nullopt;
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    for (qsizetype i = 0; i < input.size(); ++i)
        out[i] ^= i < kBlock ? ivBytes[i] : in[i - kBlock];
    const int padding = out[input.size() - 1];
    if (padding < 1 || padding > kBlock) return std::nullopt;
    for (int i = 1; i <= padding; ++i) {
        if (out[input.size() - i] != padding) return std::nullopt;
    }
    output.truncate(input.size() - padding);
    return output;
}

// The value of each byte as a base64 digit of the standard alphabet, or -1.
constexpr std::array<std::int8_t, 256> kBase64Digits = [] {
    std::array<std::int8_t, 256> digits{};
    digits.fill(-1);
    for (int i = 0; i < 26; ++i) {
        digits[static_cast<std::size_t>('A' + i)] = static_cast<std::int8_t>(i);
        digits[static_cast<std::size_t>('a' + i)] = static_cast<std::int8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        digits[static_cast<std::size_t>('0' + i)] = static_cast<std::int8_t>(52 + i);
    digits['+'] = 62;
    digits['/'] = 63;
    return digits;
}();

int base64Digit(char c) {
    return kBase64Digits[static_cast<unsigned char>(c)];
}

// Decodes the form every sealed payload has (whole groups of four, padded at the end) in one pass into `out`;
// false for anything else, which the general decoder then judges. Unused low bits of the last digit are
// ignored, as that decoder ignores them.
bool decodePaddedBase64(std::string_view text, QByteArray &out) {
    if (text.empty() || text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=')
        ++padding;
    out.resize(static_cast<qsizetype>(text.size() / 4 * 3 - padding));
    char *write = out.data();
    const std::size_t digits = text.size() - padding;
    std::size_t at = 0;
    for (; at + 4 <= digits; at += 4) {
        const int a = base64Digit(text[at]), b = base64Digit(text[at + 1]);
        const int c = base64Digit(text[at + 2]), d = base64Digit(text[at + 3]);
        if ((a | b | c | d) < 0) return false;
        const auto group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        *write++ = static_cast<char>(group >> 16);
        *write++ = static_cast<char>(group >> 8);
        *write++ = static_cast<char>(group);
    }
    if (padding > 0) {
        const int a = base64Digit(text[at]), b = base64Digit(text[at + 1]);
        const int c = padding == 1 ? base64Digit(text[at + 2]) : 0;
        if ((a | b | c) < 0) return false;
        const auto group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6);
        *write++ = static_cast<char>(group >> 16);
        if (padding == 1) *write++ = static_cast<char>(group >> 8);
    }
    return true;
}

// The decoded bytes, in a buffer each thread keeps between payloads (valid until its next call); none when
// the text is not base64.
const QByteArray *decodeBase64(std::string_view text) {
    thread_local QByteArray decoded;
    if (decodePaddedBase64(text, decoded)) return &decoded;
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 127) return nullptr;
    }
    auto general = QByteArray::fromBase64Encoding(
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!general) return nullptr;
    decoded = std::move(general.decoded);
    return &decoded;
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
    const QByteArray *decoded = decodeBase64(base64);
    if (!decoded || decoded->isEmpty()) return std::nullopt;
    auto plain = decipherChained(m_key, m_iv, *decoded);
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
