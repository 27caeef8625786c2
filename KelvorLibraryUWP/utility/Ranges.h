#pragma once

#include <vector>

namespace Kelvor {

/// A stretch of time in minutes.
struct TimeRange {
    double start = 0;
    double end = 0;

    bool operator==(const TimeRange&) const = default;
};

} // namespace Kelvor

/// Each function returns disjoint ranges in ascending order.
namespace Kelvor::Utility::Ranges {

/// The union: ranges that overlap or touch become one.
std::vector<TimeRange> Merge(std::vector<TimeRange> input);

/// Widens narrow ranges about their middle, though never to before time 0, and merges.
std::vector<TimeRange> MinWidthUpdate(std::vector<TimeRange> input, double minwidth);

/// Merges, widens to `minwidth`, and joins ranges that are at most `gap` apart.
std::vector<TimeRange> FillGap(std::vector<TimeRange> input, double gap, double minwidth);

} // namespace Kelvor::Utility::Ranges
