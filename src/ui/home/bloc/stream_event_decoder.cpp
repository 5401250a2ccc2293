/*
 * Turns one socket payload into an MStream, or into nothing when it cannot be read. Both payload
 * forms end up in decodeText(), which picks the members out of the inner "data" object and hands
 * them to MStream::fromWire(), with or without the envelope. A failure in there arrives as an
 * exception and becomes an empty result.
 */
#include "ui/home/bloc/stream_event_decoder.h"

#include "data/fast_json_reader.h"
#include "data/source/envelope.h"

namespace nuvaro {

Q_LOGGING_CATEGORY(lcStream, "nuvaro.stream", QtInfoMsg)

namespace {

// The usual form: a JSON text, taken apart without building a JSON tree.
std::optional<MStream> decodeText(const std::string &payload, const Envelope &envelope) {
    // One reader per thread is kept between events. The simdjson elements and the text views taken
    // from them last only until its next parse, so the event must be built before this function
    // returns.
    thread_local FastJsonReader reader;
    const auto root = reader.parse(payload);
    simdjson::dom::element event;
    if (!root || (*root)["data"].get(event) != simdjson::SUCCESS || !event.is_object()) {
        qCDebug(lcStream) << "stream event dropped: it does not read";
        return std::nullopt;
    }
    const auto type = FastJsonReader::text(event, "type");
    const auto data = FastJsonReader::text(event, "data");
    const auto receivers = FastJsonReader::text(event, "receivers");
    const auto from = FastJsonReader::text(event, "from");
    const auto time = FastJsonReader::scalarText(event, "time");
    // A missing time is not a reason to drop the event: it goes on as an empty text, unlike the
    // four members checked next.
    const QString timeText = time ? QString::fromStdString(*time) : QString();
    if (!type || !data || !receivers || !from) {
        qCDebug(lcStream) << "stream event dropped: a member is missing";
        return std::nullopt;
    }
    const MStream::Wire wire{timeText, *type, *data, *receivers, *from};
    // The null envelope tells fromWire() to read the members as they are. An exception here is
    // only logged, and control falls through to the attempt with the envelope.
    if (FastJsonReader::text(event, "node") == std::optional<std::string_view>("true")) {
        try {
            return MStream::fromWire(wire, nullptr);
        } catch (const std::exception &) {
            qCDebug(lcStream) << "plain stream event did not read, deciphering:"
                              << QString::fromUtf8(type->data(), static_cast<qsizetype>(type->size()))
                              << QStringLiteral("at") << timeText;
        }
    }
    try {
        return MStream::fromWire(wire, &envelope);
    } catch (const std::exception &) {
        qCDebug(lcStream) << "stream event dropped: it does not read";
        return std::nullopt;
    }
}

} // namespace

std::optional<MStream> decodeStreamEvent(const Json &payload, const Envelope &envelope) {
    // A peer may send the event as an object rather than as its text; both are read the same way.
    if (payload.is_string()) return decodeText(payload.get_ref<const std::string &>(), envelope);
    // A number, a list or a null payload ends here without a log line.
    if (!payload.is_object()) return std::nullopt;
    return decodeText(payload.dump(), envelope);
}

} // namespace nuvaro
