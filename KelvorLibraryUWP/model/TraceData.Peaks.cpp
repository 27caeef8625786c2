/*
 * Finds peaks in one forward scan over a time range, then selects among them or shifts their
 * positions. `FindIndexOfPeaks` turns away unusable input before the scan; the searches for the
 * highest and the nearest peak build on it and fold "unusable" and "none found" into -1. No state
 * is kept between calls, and times must ascend, because the ends of the range come from binary
 * searches.
 */
#include "KelvorLibraryUWP/model/TraceData.h"

#include <algorithm>

namespace Kelvor {
namespace {

using Utility::Values;

bool IsSignal(Values time, Values intensity)
{
    return !time.empty() && time.size() == intensity.size();
}

std::vector<double> TimesAt(const std::vector<int>& indexes, Values time)
{
    std::vector<double> times;
    for (const int index : indexes)
        times.push_back(time[index]);
    return times;
}

} // namespace

std::vector<int> TraceData::FindIndexOfPeakCandidates(Values time, Values intensity, double center, double width,
                                                      double scanwindow, double /*heightratio*/)
{
    if (!IsSignal(time, intensity))
        return {};
    const int first = FindIndexOfNearestItem(time, center - width * 0.5);
    // Runs on for `scanwindow` past the range, so that a maximum near its end is still compared
    // with the points that follow it.
    const int last = FindIndexOfNearestItem(time, center + width * 0.5 + scanwindow);

    std::vector<int> candidates;
    int best = first;
    for (int i = first; i <= last; ++i) {
        // With a scan window of 0.5, times 0, 0.2, 0.4, 0.6, 0.8, 1.0 and intensities 1, 5, 9, 3,
        // 2, 1, `best` settles at 0.4 and is accepted at 1.0, the first point more than 0.5 later.
        if (time[i] - time[best] > scanwindow) {
            // The range's first point is only the flank of an earlier peak.
            if (best != first)
                candidates.push_back(best);
            best = i;
        }
        // Strictly greater, so the earliest point of a flat top is kept.
        if (intensity[i] > intensity[best])
            best = i;
    }
    if (best < last)
        candidates.push_back(best);
    return candidates;
}

std::vector<double> TraceData::FindPeakCandidates(Values time, Values intensity, double center, double width,
                                                  double scanwindow, double heightratio)
{
    return TimesAt(FindIndexOfPeakCandidates(time, intensity, center, width, scanwindow, heightratio), time);
}

std::optional<std::vector<int>> TraceData::FindIndexOfPeaks(Values time, Values intensity, double center, double width,
                                                            double scanwindow, double heightratio)
{
    // An empty optional means unusable input; an empty list means a scan without peaks.
    if (!IsSignal(time, intensity) || scanwindow <= 0)
        return std::nullopt;
    return FindIndexOfPeakCandidates(time, intensity, center, width, scanwindow, heightratio);
}

std::optional<std::vector<double>> TraceData::FindPeaks(Values time, Values intensity, double center, double width,
                                                        double scanwindow, double heightratio)
{
    const auto peaks = FindIndexOfPeaks(time, intensity, center, width, scanwindow, heightratio);
    if (!peaks)
        return std::nullopt;
    return TimesAt(*peaks, time);
}

int TraceData::FindIndexOfHighestPeak(Values time, Values intensity, double center, double width, double scanwindow,
                                      double heightratio)
{
    const auto peaks = FindIndexOfPeaks(time, intensity, center, width, scanwindow, heightratio);
    if (!peaks || peaks->empty())
        return -1;
    // Among equally high peaks the earliest wins.
    return std::ranges::max(*peaks, {}, [&](int index) { return intensity[index]; });
}

int TraceData::FindIndexOfNearestPeak(Values time, Values intensity, double center, double width, double scanwindow,
                                      double heightratio)
{
    const auto peaks = FindPeaks(time, intensity, center, width, scanwindow, heightratio);
    if (!peaks || peaks->empty())
        return -1;
    // Peak times ascend like the candidates, so the inner search may treat them as a time array;
    // the outer one turns the chosen time back into an index.
    return FindIndexOfNearestItem(time, (*peaks)[FindIndexOfNearestItem(*peaks, center)]);
}

void TraceData::RefinePeakPosition(Values time, Values intensity, std::span<double> peaks, double threshold)
{
    if (!IsSignal(time, intensity) || !(threshold > 0 && threshold < 1) || peaks.size() < 2)
        return;

    for (double& peak : peaks.subspan(1)) {
        const int apex = FindIndexOfNearestItem(time, peak);
        // An apex at or below zero is not above its own level, so neither walk starts and the peak
        // just snaps to the nearest measured time.
        const double level = threshold * intensity[apex];
        int left = apex;
        while (left > 0 && intensity[left] > level)
            --left;
        int right = apex;
        while (right + 1 < std::ssize(time) && intensity[right] > level)
            ++right;
        // The middle is taken by index, not by time, and rounds to the left: bounds 4 and 9 give
        // index 6.
        peak = time[left + (right - left) / 2];
    }
}

} // namespace Kelvor
