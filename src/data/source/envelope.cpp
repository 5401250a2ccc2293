#include "data/source/envelope.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace nuvaro {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Cipher = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

// The ciphers are looked up once, and each thread keeps one context per use. The key schedule is the costly
// part of setting a context up, so a context is keyed again only when the key changes.
const EVP_CIPHER *aes128Cbc() {
    static const Cipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free);
    return cipher.get();
}

// Deciphering takes every stream payload, so it sets nothing up per payload: its context deciphers AES-128
// blocks alone, and the chaining and the padding are undone here. Setting up a chaining context per payload
// for its IV costs about as much as deciphering a short payload.
const EVP_CIPHER *aes128Blocks() {
    static const Cipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr), &EVP_CIPHER_free);
    return cipher.get();
}

struct ThreadContext {
    CipherContext context{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
    QByteArray key;
    bool keyed = false; // false: the next use sets the context up in full
};

// `state`'s context keyed with `key` by `setUp`, or only given the IV by `takeIv` when it already is; null
// when that fails.
template <typename SetUp, typename TakeIv>
EVP_CIPHER_CTX *keyedContext(ThreadContext &state, const QByteArray &key, SetUp setUp, TakeIv takeIv) {
    if (!state.context) return nullptr;
    const bool done = state.keyed && state.key == key ? takeIv(state.context.get()) : setUp(state.context.get());
    state.keyed = done;
    state.key = key;
    return done ? state.context.get() : nullptr;
}

std::optional<QByteArray> encipherChained(const QByteArray &key, const QByteArray &iv, const QByteArray &input) {
    if (key.size() != 16 || iv.size() != 16 || !aes128Cbc()) return std::nullopt;
    thread_local ThreadContext state;
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    EVP_CIPHER_CTX *context = keyedContext(
        state, key,
        [&](EVP_CIPHER_CTX *c) {
            return EVP_EncryptInit_ex2(c, aes128Cbc(), reinterpret_cast<const unsigned char *>(key.constData()),
                                       ivBytes, nullptr) == 1;
        },
        [&](EVP_CIPHER_CTX *c) { return EVP_EncryptInit_ex2(c, nullptr, nullptr, ivBytes, nullptr) == 1; });
    if (!context) return std::nullopt;
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    if (EVP_EncryptUpdate(context, out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                          static_cast<int>(input.size())) != 1 ||
        EVP_EncryptFinal_ex(context, out + written, &finalWritten) != 1) {
        state.keyed = false;
        return std::nullopt;
    }
    output.truncate(written + finalWritten);
    return output;
}

EVP_CIPHER_CTX *blockContext(const QByteArray &key) {
    thread_local ThreadContext state;
    if (!aes128Blocks()) return nullptr;
    return keyedContext(
        state, key,
        [&](EVP_CIPHER_CTX *c) {
            return EVP_DecryptInit_ex2(c, aes128Blocks(), reinterpret_cast<const unsigned char *>(key.constData()),
                                       nullptr, nullptr) == 1 &&
                   EVP_CIPHER_CTX_set_padding(c, 0) == 1;
        },
        [](EVP_CIPHER_CTX *) { return true; });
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
    // Each plain block is what came out of its cipher block, taken with the cipher block before it (the IV
    // before the first); eight bytes at a time.
    const char *previous = iv.constData();
    for (qsizetype at = 0; at < input.size(); at += kBlock) {
        for (qsizetype half = 0; half < kBlock; half += 8) {
            std::uint64_t plain = 0;
            std::uint64_t chained = 0;
            std::memcpy(&plain, out + at + half, 8);
            std::memcpy(&chained, previous + half, 8);
            plain ^= chained;
            std::memcpy(out + at + half, &plain, 8);
        }
        previous = input.constData() + at;
    }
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
    // Kept for stream payloads, which are small; the room a large service answer took goes with the next call.
    constexpr qsizetype kKeptRoom = 64 * 1024;
    thread_local QByteArray decoded;
    if (decoded.capacity() > kKeptRoom) decoded = QByteArray();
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
    const auto sealed = encipherChained(m_key, m_iv, plain.toUtf8());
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
