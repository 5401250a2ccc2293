#include "ui/home/bloc/stream_event_decoder.h"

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

std::optional<MStream> decodeStreamEvent(const Json &payload, const Envelope &envelope) {
    try {
        const Json outer = payload.is_string() ? json::parseUtf8(payload.get_ref<const std::string &>()) : payload;
        const Json &event = outer.at("data");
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
