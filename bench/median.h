#pragma once

#include <algorithm>
#include <vector>

namespace nuvaro::bench {

// The middle of a run's timings: one slow moment of a shared machine does not move it.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace nuvaro::bench
