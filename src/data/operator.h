#pragma once

#include "data/json.h"
#include "data/operator_settings.h"

#include <optional>

namespace nuvaro {

// The signed-in operator, or the operator inside a widget membership. The service also sends the
// password; it is deliberately neither required nor kept.
struct Operator {
    QString au;
    std::optional<QString> name;
    QString picture = QStringLiteral("none");
    QString mail;
    QString firstStep;
    std::optional<QString> post;
    OperatorSettings appSettings;

    static Operator fromJson(const Json &object);
    Operator &addNewFCMToken(const QString &token);

    friend bool operator==(const Operator &, const Operator &) = default;
};

} // namespace nuvaro
