/*
 * Reads a count from a statistics record, refusing fractions and numeric texts with an error that
 * names the member.
 */
#include "data/analytics_fields.h"

namespace nuvaro::analytics_fields {

qint64 strictInteger(const Json &object, const char *member) {
    const Json &value = json::requireMember(object, member);
    if (!value.is_number_integer())
        throw RecordError(QString::fromUtf8(member), QStringLiteral("not an integer"));
    return value.get<qint64>();
}

} // namespace nuvaro::analytics_fields
