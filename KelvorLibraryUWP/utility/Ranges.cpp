/*
 * Sorts ranges by start and sweeps over them once, so that each needs comparing only with the last
 * one joined.
 */
#include "KelvorLibraryUWP/utility/Ranges.h"

#include "KelvorLibraryUWP/utility/Doubles.h"

#include <algorithm>

namespace Kelvor::Utility::Ranges {
namespace {

std::vector<TimeRange> JoinWithin(double gap, std::vector<TimeRange> ranges)
{
    std::ranges::sort(ranges, [](const TimeRange& a, const TimeRange& b) {
        const int byStart = CompareDoubles(a.start, b.start);
        return (byStart != 0 ? byStart : CompareDoubles(a.end, b.end)) < 0;
    });

    std::vector<TimeRange> joined;
    for (const TimeRange& range : ranges) {
        // A gap of 0 still joins ranges that touch: 1 to 2 and 2 to 3 give 1 to 3.
        if (joined.empty() || joined.back().end + gap < range.start)
            joined.push_back(range);
        else
            joined.back().end = std::max(joined.back().end, range.end);
    }
    return joined;
}

} // namespace

std::vector<TimeRange> Merge(std::vector<TimeRange> input)
{
    return JoinWithin(0, std::move(input));
}

std::vector<TimeRange> MinWidthUpdate(std::vector<TimeRange> input, double minwidth)
{
    for (auto& [start, end] : input) {
        if (end - start < minwidth) {
            // Stopping at 0 shifts the range and keeps its width: 0.1 to 0.2 widened to 1 becomes
            // 0 to 1, not -0.35 to 0.65.
            start = std::max((start + end) * 0.5 - minwidth * 0.5, 0.0);
            end = start + minwidth;
        }
    }
    // Widened ranges may now overlap their neighbours.
    return Merge(std::move(input));
}

std::vector<TimeRange> FillGap(std::vector<TimeRange> input, double gap, double minwidth)
{
    return JoinWithin(gap, MinWidthUpdate(Merge(std::move(input)), minwidth));
}

} // namespace Kelvor::Utility::Ranges
