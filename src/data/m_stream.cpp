/*
 * Turns a stream event's JSON object into an MStream, and its payload back into text. Both entry
 * points take the members apart with read() and pass them to fromWire(), which deciphers the data
 * if given an envelope and leaves setDataUtf8() to choose the payload's kind. getDataJson() goes
 * the other way.
 */
#include "data/m_stream.h"

#include "data/fast_json_reader.h"
#include "data/source/envelope.h"

namespace nuvaro {

// The views in the result point into the strings held by object, so object must stay alive and
// unchanged while the Wire is used.
MStream::Wire MStream::read(const Json &object) {
    const auto text = [&object](const char *member) -> std::string_view {
        const Json &value = json::requireMember(object, member);
        if (!value.is_string()) throw RecordError(QString::fromLatin1(member), QStringLiteral("not a text"));
        return value.get_ref<const std::string &>();
    };
    Wire wire;
    const auto time = object.find("time");
    // A missing time stays empty, and one that is not a text is kept as its JSON form: the number
    // 1700 becomes "1700".
    if (time != object.end()) wire.time = time->is_string() ? json::text(*time) : json::dump(*time);
    wire.type = text("type");
    wire.receivers = text("receivers");
    wire.from = text("from");
    wire.data = text("data");
    return wire;
}

MStream MStream::fromJson(const Json &object, const Envelope &envelope) {
    return fromWire(read(object), &envelope);
}

MStream MStream::fromJson2(const Json &object) {
    return fromWire(read(object), nullptr);
}

MStream MStream::fromWire(const Wire &wire, const Envelope *envelope) {
    MStream stream;
    stream.time = wire.time;
    stream.type = FastJsonReader::sharedText(wire.type);
    // One reader per thread, so its parser is reused from event to event without locking.
    thread_local FastJsonReader reader;
    stream.receivers = reader.textList(wire.receivers, "receivers");
    stream.from = FastJsonReader::sharedText(wire.from);
    const auto asItCame = [&wire] {
        // Wraps the bytes without copying them, which holds because setDataUtf8() has finished
        // reading before wire goes away.
        return QByteArray::fromRawData(wire.data.data(), static_cast<qsizetype>(wire.data.size()));
    };
    if (!envelope) {
        stream.setDataUtf8(stream.type, asItCame());
    } else if (const auto plain = envelope->decipherBytes(wire.data)) {
        stream.setDataUtf8(stream.type, *plain);
    } else {
        stream.setDataUtf8(stream.type, asItCame()); // what does not decipher stays as it came
    }
    return stream;
}

void MStream::setData(const QString &kind, const QString &text) {
    setDataUtf8(kind, text.toUtf8());
}

void MStream::setDataUtf8(const QString &kind, const QByteArray &utf8) {
    const bool message = kind == QStringLiteral("message");
    if (message || kind == QStringLiteral("visitor_changed")) {
        try {
            const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
            if (message)
                data = Message::fromJsonUtf8(text);
            else
                data = Visitor::fromJson(json::parseUtf8(text));
            return;
        } catch (const RecordError &) {
            // a payload that does not decode stays the text as received
        }
    }
    data = QString::fromUtf8(utf8);
}

QString MStream::getDataJson(const Envelope &envelope) const {
    // Only a message under the type "message" is enciphered; under another type it leaves as plain
    // JSON below, and a visitor payload gives an empty text.
    if (const Message *payload = message(); payload && type == QStringLiteral("message"))
        return envelope.theEncoder(payload->toJson());
    if (const QString *payload = text()) return *payload;
    if (const Message *payload = message()) return payload->toJson();
    return {};
}

} // namespace nuvaro
