/*
 * Builds an operator from the service's record, unpacking the settings text nested inside it, and
 * adds push tokens to those settings in memory.
 */
#include "data/operator.h"

namespace nuvaro {

Operator Operator::fromJson(const Json &object) {
    // Checked for presence but not kept, as is "connection-status" below.
    json::requireText(object, "id");
    Operator op;
    op.au = json::requireText(object, "au");
    op.name = json::optionalText(object, "name");
    op.picture = json::optionalText(object, "picture").value_or(QStringLiteral("none"));
    op.mail = json::requireText(object, "mail");
    op.firstStep = json::requireText(object, "first-step");
    op.post = json::optionalText(object, "post");
    json::requireText(object, "connection-status");
    op.appSettings = OperatorSettings::fromText(json::requireText(object, "app-settings"));
    return op;
}

Operator &Operator::addNewFCMToken(const QString &token) {
    // Duplicates are not filtered, and nothing is sent or saved here.
    appSettings.tokens.append(token);
    return *this;
}

} // namespace nuvaro
