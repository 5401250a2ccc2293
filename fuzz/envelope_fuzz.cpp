// The envelope cipher over any text a peer could send as a payload. Deciphering never fails outright
// (the stream decoder gives its input back), whatever is enciphered deciphers to itself, and the fast
// reading of a payload agrees with the plain one: Qt's base64 decoder and a fresh cipher context per text.
#include "data/source/envelope.h"
#include "fuzz_input.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>

using namespace nuvaro;

namespace {

const QByteArray kKey = QByteArrayLiteral("0123456789abcdef");
const QByteArray kOtherKey = QByteArrayLiteral("another-key-1234");
const QByteArray kIv = QByteArrayLiteral("fedcba9876543210");

std::optional<QByteArray> plainDecipher(std::string_view text, const QByteArray &key) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 127) return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(kIv.constData());
    QByteArray plain(decoded.decoded.size() + 16, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, ivBytes) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char *>(decoded.decoded.constData()),
                          static_cast<int>(decoded.decoded.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return std::nullopt;
    plain.truncate(written + finalWritten);
    if (!plain.isValidUtf8()) return std::nullopt;
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const Envelope envelope(kKey, kIv);
    static const Envelope other(kOtherKey, kIv);
    const QString input = fuzz::text(data, size);
    const std::string_view bytes = fuzz::bytes(data, size);
    (void)envelope.theDecoder(input);
    fuzz::require(envelope.decipherBytes(bytes) == plainDecipher(bytes, kKey), "a payload reads as the plain way reads it");
    fuzz::require(envelope.decipher(envelope.encipher(input)) == input, "an enciphered text deciphers to itself");
    // Another key on the same thread: the kept cipher context must not carry the first key over.
    fuzz::require(other.decipherBytes(bytes) == plainDecipher(bytes, kOtherKey), "a payload reads the same under another key");
    const QString sealed = other.encipher(input);
    fuzz::require(input.isEmpty() || envelope.decipher(sealed) != std::optional<QString>(input),
                  "a text sealed with one key does not read with another");
    fuzz::require(other.decipher(sealed) == input, "a text sealed with the other key reads with it");
    return 0;
}
