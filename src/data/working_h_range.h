#pragma once

#include "data/json.h"

#include <array>

namespace nuvaro {

// A widget's weekly working hours, Saturday first: start and end minutes per day, then one working-day
// switch per day, then the switch for the whole feature.
struct WorkingHRange {
    static constexpr int kSize = 22;
    static constexpr int kDays = 7;

    std::array<int, kSize> values{};

    static WorkingHRange fromJson(const Json &list);
    static WorkingHRange fromText(const QString &text);
    QString toMyString() const;

    int start(int day) const { return values[static_cast<std::size_t>(2 * day)]; }
    int end(int day) const { return values[static_cast<std::size_t>(2 * day + 1)]; }
    bool isWorkingDay(int day) const { return values[static_cast<std::size_t>(14 + day)] != 0; }
    bool isEnabled() const { return values[21] != 0; }

    friend bool operator==(const WorkingHRange &, const WorkingHRange &) = default;
};

} // namespace nuvaro
