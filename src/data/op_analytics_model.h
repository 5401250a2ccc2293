#pragma once

#include "data/json.h"

namespace nuvaro {

// How one operator worked in one widget over a range of days, as the service computed it. Times are in
// milliseconds; `ppr` is a percentage; `ps` comes formatted.
struct OpAnalyticsModel {
    QString startTime;
    QString endTime;
    qint64 ppr = 0;
    qint64 at = 0;
    qint64 mtpd = 0;
    QString ps;
    qint64 ac = 0;
    qint64 mtr = 0;
    qint64 mtc = 0;
    qint64 cs = 0;
    qint64 cr = 0;
    qint64 am = 0;

    // Every member is required with its type; throws RecordError otherwise.
    static OpAnalyticsModel fromJson(const Json &object);
    Json toJson() const;

    friend bool operator==(const OpAnalyticsModel &, const OpAnalyticsModel &) = default;
};

} // namespace nuvaro
