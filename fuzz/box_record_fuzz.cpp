// Stored records as the box store reads them back from disk, where a torn or damaged file can put any
// bytes. Decoding may refuse with an error; a record it accepts writes back to bytes that read the same.
#include "data/source/message_adapter.h"
#include "data/source/quick_reply_adapter.h"
#include "data/source/record_codec.h"
#include "data/source/visitor_adapter.h"
#include "fuzz_input.h"

using namespace nuvaro;

namespace {

template <class Adapter>
void roundTrip(const QByteArray &stored) {
    static const Adapter adapter;
    const QByteArray written = adapter.write(adapter.read(RecordFields::decode(stored)));
    fuzz::require(adapter.write(adapter.read(RecordFields::decode(written))) == written,
                  "a written record reads back as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray stored(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        roundTrip<MessageAdapter>(stored);
        roundTrip<VisitorAdapter>(stored);
        roundTrip<QuickReplyAdapter>(stored);
    } catch (const std::exception &) {
        // Refusing damaged bytes is allowed.
    }
    return 0;
}
