/*
 * Converts weekly working hours between a fixed array of 22 integers and a JSON list, which the
 * configuration carries as text. The text reader parses and then leaves the checks to the list
 * reader.
 */
#include "data/working_h_range.h"

#include <limits>

namespace nuvaro {

// The exact length matters because the accessors index by position: day 2 has its start at 4, its
// end at 5 and its switch at 16.
WorkingHRange WorkingHRange::fromJson(const Json &list) {
    if (!list.is_array() || list.size() != kSize)
        throw RecordError(QStringLiteral("whRange"), QStringLiteral("does not hold 22 integers"));
    WorkingHRange range;
    for (std::size_t i = 0; i < kSize; ++i) {
        const Json &item = list[i];
        // The type test comes first so that get runs only on integers; the limits then make the
        // narrowing to int lossless.
        if (!item.is_number_integer() || item.get<qint64>() < std::numeric_limits<int>::min() ||
            item.get<qint64>() > std::numeric_limits<int>::max())
            throw RecordError(QStringLiteral("whRange"),
                              QStringLiteral("holds an item that is not an integer"));
        range.values[i] = item.get<int>();
    }
    return range;
}

WorkingHRange WorkingHRange::fromText(const QString &text) {
    const auto list = json::tryParse(text);
    if (!list) throw RecordError(QStringLiteral("whRange"), QStringLiteral("not JSON"));
    return fromJson(*list);
}

// Writes the values in array order, which fromText reads back unchanged.
QString WorkingHRange::toMyString() const {
    Json list = Json::array();
    for (int value : values)
        list.push_back(value);
    return json::dump(list);
}

} // namespace nuvaro
