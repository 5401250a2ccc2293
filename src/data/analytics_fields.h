#pragma once

#include "data/json.h"

#include <span>
#include <variant>

namespace nuvaro::analytics_fields {

// The statistics records are strict: a text must be a JSON text and a count a JSON integer, or the whole
// answer is refused as if the request had failed.
qint64 strictInteger(const Json &object, const char *member);

// One member of a statistics record: its JSON key and where it is held.
template <class Record>
struct Field {
    const char *key;
    std::variant<QString Record::*, qint64 Record::*> member;
};

// Reads every member, in the given order; throws RecordError on any that is missing or of another type.
template <class Record>
Record read(const Json &object, std::span<const Field<Record>> fields) {
    if (!object.is_object()) throw RecordError(QStringLiteral("data"), QStringLiteral("not an object"));
    Record record;
    for (const Field<Record> &field : fields) {
        if (const auto *text = std::get_if<QString Record::*>(&field.member))
            record.*(*text) = json::requireText(object, field.key);
        else
            record.*(std::get<qint64 Record::*>(field.member)) = strictInteger(object, field.key);
    }
    return record;
}

// Writes every member under its key, in the given order.
template <class Record>
Json write(const Record &record, std::span<const Field<Record>> fields) {
    Json object = Json::object();
    for (const Field<Record> &field : fields)
        std::visit([&](auto member) { object[field.key] = record.*member; }, field.member);
    return object;
}

} // namespace nuvaro::analytics_fields
