#include "data/m_stream.h"

#include "data/source/envelope.h"

namespace nuvaro {

MStream MStream::read(const Json &object) {
    MStream stream;
    const auto time = object.find("time");
    if (time != object.end()) stream.time = time->is_string() ? json::text(*time) : json::dump(*time);
    stream.type = json::requireText(object, "type");
    stream.receivers = json::textList(json::parse(json::requireText(object, "receivers")), "receivers");
    stream.from = json::requireText(object, "from");
    json::requireText(object, "data");
    return stream;
}

MStream MStream::fromJson(const Json &object, const Envelope &envelope) {
    MStream stream = read(object);
    const std::string &sealed = object["data"].get_ref<const std::string &>();
    if (const auto plain = envelope.decipherBytes(sealed))
        stream.setDataUtf8(stream.type, *plain);
    else
        stream.setDataUtf8(stream.type,
                           QByteArray::fromStdString(sealed)); // what does not decipher stays as it came
    return stream;
}

MStream MStream::fromJson2(const Json &object) {
    MStream stream = read(object);
    stream.setData(stream.type, json::requireText(object, "data"));
    return stream;
}

void MStream::setData(const QString &kind, const QString &text) {
    setDataUtf8(kind, text.toUtf8());
}

void MStream::setDataUtf8(const QString &kind, const QByteArray &utf8) {
    const bool message = kind == QStringLiteral("message");
    if (message || kind == QStringLiteral("visitor_changed")) {
        try {
            const Json parsed =
                json::parseUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
            if (message)
                data = Message::fromJson(parsed);
            else
                data = Visitor::fromJson(parsed);
            return;
        } catch (const RecordError &) {
            // a payload that does not decode stays the text as received
        }
    }
    data = QString::fromUtf8(utf8);
}

QString MStream::getDataJson(const Envelope &envelope) const {
    if (const Message *payload = message(); payload && type == QStringLiteral("message"))
        return envelope.theEncoder(payload->toJson());
    if (const QString *payload = text()) return *payload;
    if (const Message *payload = message()) return payload->toJson();
    return {};
}

} // namespace nuvaro
