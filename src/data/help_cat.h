#pragma once

#include "data/help_qustion.h"
#include "data/json.h"

#include <QList>

namespace nuvaro {

// A help-center category. A widget's help center is a JSON array of these.
struct HelpCat {
    QString code;
    QString title;
    QString content;
    QList<HelpQustion> questions;

    static HelpCat fromJson(const Json &object);
    Json toJson() const;

    static QList<HelpCat> listFromJson(const Json &array);
    static Json listToJson(const QList<HelpCat> &categories);

    friend bool operator==(const HelpCat &, const HelpCat &) = default;
};

} // namespace nuvaro
