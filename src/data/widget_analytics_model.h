#pragma once

#include "data/json.h"

namespace nuvaro {

// How one widget was used over a range of days, as the service computed it. Times are in milliseconds;
// `ps` comes formatted.
struct WidgetAnalyticsModel {
    QString startTime;
    QString endTime;
    QString ps;
    qint64 mnv = 0;
    qint64 vc = 0;
    qint64 vnc = 0;
    qint64 anv = 0;
    qint64 ac = 0;
    qint64 mtr = 0;
    qint64 mtc = 0;
    qint64 cs = 0;
    qint64 cr = 0;
    qint64 am = 0;

    // Every member is required with its type; throws RecordError otherwise.
    static WidgetAnalyticsModel fromJson(const Json &object);
    Json toJson() const;

    friend bool operator==(const WidgetAnalyticsModel &, const WidgetAnalyticsModel &) = default;
};

} // namespace nuvaro
