#include "data/m_stream.h"

#include "data/source/envelope.h"

namespace nuvaro {

MStream MStream::read(const Json &object, const QString &payloadText) {
    MStream stream;
    const auto time = object.find("time");
    if (time != object.end()) stream.time = time->is_string() ? json::text(*time) : json::dump(*time);
    stream.type = json::requireText(object, "type");
    stream.receivers = json::textList(json::parse(json::requireText(object, "receivers")), "receivers");
    stream.from = json::requireText(object, "from");
    stream.setData(stream.type, payloadText);
    return stream;
}

MStream MStream::fromJson(const Json &object, const Envelope &envelope) {
    return read(object, envelope.theDecoder(json::requireText(object, "data")));
}

MStream MStream::fromJson2(const Json &object) {
    return read(object, json::requireText(object, "data"));
}

void MStream::setData(const QString &kind, const QString &text) {
    data = text;
    try {
        if (kind == QStringLiteral("message"))
            data = Message::fromText(text);
        else if (kind == QStringLiteral("visitor_changed"))
            data = Visitor::fromJson(json::parse(text));
    } catch (const RecordError &) {
        data = text; // a payload that does not decode stays the text as received
    }
}

QString MStream::getDataJson(const Envelope &envelope) const {
    if (const Message *payload = message(); payload && type == QStringLiteral("message"))
        return envelope.theEncoder(payload->toJson());
    if (const QString *payload = text()) return *payload;
    if (const Message *payload = message()) return payload->toJson();
    return {};
}

} // namespace nuvaro
