#include "ui/home/bloc/stream_event_decoder.h"

#include "data/fast_json_reader.h"
#include "data/source/envelope.h"

namespace nuvaro {

Q_LOGGING_CATEGORY(lcStream, "nuvaro.stream", QtInfoMsg)

namespace {

// The log names an event by its kind and time only: its payload is a visitor's words and data.
QString describe(const Json &event) {
    const auto text = [&event](const char *member) {
        const auto found = event.find(member);
        if (found == event.end()) return QStringLiteral("?");
        return found->is_string() ? json::text(*found) : json::dump(*found);
    };
    return text("type") + QStringLiteral(" at ") + text("time");
}

bool markedPlain(const Json &event) {
    const auto node = event.find("node");
    return node != event.end() && node->is_string() && node->get_ref<const std::string &>() == "true";
}

} // namespace

namespace {

// The usual form: a JSON text, taken apart without building a JSON tree.
std::optional<MStream> decodeText(const std::string &payload, const Envelope &envelope) {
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
    const QString timeText = time ? QString::fromStdString(*time) : QString();
    if (!type || !data || !receivers || !from) {
        qCDebug(lcStream) << "stream event dropped: a member is missing";
        return std::nullopt;
    }
    const MStream::Wire wire{timeText, *type, *data, *receivers, *from};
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
    if (payload.is_string()) return decodeText(payload.get_ref<const std::string &>(), envelope);
    try {
        const Json &event = payload.at("data");
        if (markedPlain(event)) {
            try {
                return MStream::fromJson2(event);
            } catch (const std::exception &) {
                qCDebug(lcStream) << "plain stream event did not read, deciphering:" << describe(event);
            }
        }
        return MStream::fromJson(event, envelope);
    } catch (const std::exception &) {
        qCDebug(lcStream) << "stream event dropped: it does not read";
        return std::nullopt;
    }
}

} // namespace nuvaro
