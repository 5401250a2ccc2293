// The envelope cipher over any text a peer could send as a payload. Deciphering never fails outright
// (the stream decoder gives its input back), and whatever is enciphered deciphers to itself.
#include "data/source/envelope.h"
#include "fuzz_input.h"

using namespace nuvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const Envelope envelope(QByteArrayLiteral("0123456789abcdef"), QByteArrayLiteral("fedcba9876543210"));
    const QString input = fuzz::text(data, size);
    (void)envelope.theDecoder(input);
    (void)envelope.decipherBytes(fuzz::bytes(data, size));
    fuzz::require(envelope.decipher(envelope.encipher(input)) == input, "an enciphered text deciphers to itself");
    return 0;
}
