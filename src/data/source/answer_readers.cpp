/*
 * Reads "data" in either shape, JSON or text.
 */
#include "data/source/answer_readers.h"

namespace nuvaro::answer {

Json listInData(const Json &answer) {
    const Json &data = answerData(answer);
    if (data.is_array())
        return data;
    return json::parse(json::text(data));
}

QString dataText(const Json &answer) {
    const Json &data = answerData(answer);
    // Dumping a text would add quotes and escapes.
    return data.is_string() ? json::text(data) : json::dump(data);
}

} // namespace nuvaro::answer
