// Live stream events as they arrive in a socket "message" event: the hot-path reader that takes the
// event apart in place, and the object readers used for both forms. Nothing a peer sends may crash them.
#include "data/m_stream.h"
#include "data/source/envelope.h"
#include "fuzz_input.h"
#include "ui/home/bloc/stream_event_decoder.h"

using namespace nuvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const Envelope envelope(QByteArrayLiteral("0123456789abcdef"), QByteArrayLiteral("fedcba9876543210"));
    const std::string text(fuzz::bytes(data, size));
    const auto event = decodeStreamEvent(Json(text), envelope);
    if (event) (void)event->getDataJson(envelope);
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return 0;
    (void)decodeStreamEvent(parsed, envelope);
    if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_object()) return 0;
    for (const bool enciphered : {true, false}) {
        try {
            const MStream read = enciphered ? MStream::fromJson(parsed["data"], envelope)
                                            : MStream::fromJson2(parsed["data"]);
            (void)read.getDataJson(envelope);
        } catch (const std::exception &) {
            // Refusing is allowed.
        }
    }
    return 0;
}
