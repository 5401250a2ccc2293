#pragma once

#include "data/json.h"
#include "data/source/service_client.h"

#include <QList>

#include <optional>

namespace nuvaro::answer {

// A record from "data" when the answer is "Ok"; none otherwise.
template <class T>
std::optional<T> record(const Json &answer) {
    if (!isOk(answer))
        return std::nullopt;
    return T::fromJson(answerData(answer));
}

// Every non-null item of a JSON list as a record.
template <class T>
QList<T> items(const Json &list) {
    if (!list.is_array())
        throw RecordError(QStringLiteral("data"), QStringLiteral("not a list"));
    QList<T> records;
    records.reserve(static_cast<qsizetype>(list.size()));
    for (const Json &item : list) {
        if (!item.is_null())
            records.append(T::fromJson(item));
    }
    return records;
}

// The list in "data" when the answer is "Ok"; none otherwise.
template <class T>
std::optional<QList<T>> list(const Json &answer) {
    if (!isOk(answer))
        return std::nullopt;
    return items<T>(answerData(answer));
}

// "data" read as a JSON list held in a text (or given as a list).
Json listInData(const Json &answer);
// "data" in its text form: a text as it is, anything else as compact JSON.
QString dataText(const Json &answer);

} // namespace nuvaro::answer
