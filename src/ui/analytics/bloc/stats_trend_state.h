#pragma once

#include "core/jalali_calendar.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace nuvaro {

struct TrendDay {
    enum class Status { Waiting, Read, Failed };
    JalaliDate day;
    Status status = Status::Waiting;
    // The figure on that day; none while it is not read, or when the day's answer does not hold it.
    std::optional<double> value;

    friend bool operator==(const TrendDay &, const TrendDay &) = default;
};

struct StatsTrendNone {
    friend bool operator==(const StatsTrendNone &, const StatsTrendNone &) = default;
};
struct StatsTrendShown {
    QString figure;
    JalaliRange asked;
    // The days drawn: the whole range, or its last days when it is longer than a trend may be.
    JalaliRange covered;
    std::vector<TrendDay> days;

    bool capped() const { return covered != asked; }
    int count(TrendDay::Status status) const;

    friend bool operator==(const StatsTrendShown &, const StatsTrendShown &) = default;
};

using StatsTrendState = std::variant<StatsTrendNone, StatsTrendShown>;

} // namespace nuvaro
