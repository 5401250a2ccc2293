#pragma once

#include "data/help_element.h"
#include "data/json.h"

#include <QList>

namespace nuvaro {

// A help-center article.
struct HelpQustion {
    QString code;
    QString title;
    QList<HelpElement> elements;
    QString widgetAu; // set only where articles of several widgets are gathered; never written

    static HelpQustion fromJson(const Json &object);
    Json toJson() const;

    friend bool operator==(const HelpQustion &, const HelpQustion &) = default;
};

} // namespace nuvaro
