#pragma once

#include "data/json.h"
#include "data/message.h"
#include "data/visitor.h"

#include <variant>

namespace nuvaro {

class Envelope;

// One real-time stream event. Its payload is a message, a visitor, or the text as received when the kind
// carries no record or the payload does not decode.
struct MStream {
    using Payload = std::variant<QString, Message, Visitor>;

    QString time;
    QString type;
    Payload data;
    QStringList receivers;
    QString from;

    // The members as they travel, taken from the event's JSON object by whichever reader took it apart.
    struct Wire {
        QString time;
        std::string_view type;
        std::string_view data;
        std::string_view receivers; // a JSON text holding a list of texts
        std::string_view from;
    };

    // The enciphered form: "data" is deciphered first (and kept as it came when it does not decipher).
    static MStream fromJson(const Json &object, const Envelope &envelope);
    // The plain form: "data" is used as it is.
    static MStream fromJson2(const Json &object);
    // Either form from members already taken apart; throws RecordError when "receivers" is not a list.
    static MStream fromWire(const Wire &wire, const Envelope *envelope);

    void setData(const QString &type, const QString &text);
    // The payload as it travels: a message enciphered, anything else as its text form.
    QString getDataJson(const Envelope &envelope) const;

    const Message *message() const { return std::get_if<Message>(&data); }
    const Visitor *visitor() const { return std::get_if<Visitor>(&data); }
    const QString *text() const { return std::get_if<QString>(&data); }

private:
    static Wire read(const Json &object);
    void setDataUtf8(const QString &type, const QByteArray &utf8);
};

} // namespace nuvaro
