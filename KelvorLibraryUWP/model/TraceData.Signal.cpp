/*
 * Derives new intensities or whole chromatograms from existing ones. The static forms build their
 * result in a separate vector and leave their arguments alone; the member forms assign that result
 * to `_intensity` only, so `_originalIntensity` stays available for rewinding. `Similarity` is
 * built on `Subtract`, while `Blend` and `Average` share `PointsByTime`, which groups intensities
 * by time before reducing each group to one value.
 */
#include "KelvorLibraryUWP/model/TraceData.h"

#include "KelvorLibraryUWP/model/IntensityCursor.h"
#include "KelvorLibraryUWP/utility/Doubles.h"

#include <map>
#include <numeric>

namespace Kelvor {
namespace {

using Utility::Values;

constexpr double UntilTheEnd = -1;
constexpr double RepeatedTimeStep = 1e-7;

double Mean(Values values)
{
    // Needs at least one value, since an empty span would give 0/0. The callers pass three or more
    // points, or a group from `PointsByTime`, which is never empty.
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

/// The intensities that some chromatograms have at each of their distinct times.
class PointsByTime {
public:
    void Add(const TraceData& trace)
    {
        trace.RequireEqualLengths();
        // Repeated times within one chromatogram land in the same group, in order of arrival.
        for (int i = 0; i < trace.Length(); ++i)
            _points[trace.Time()[i]].push_back(trace.Intensity()[i]);
    }

    /// A chromatogram with `reduce` of the intensities at each time.
    TraceData ToTrace(double (*reduce)(Values)) const
    {
        std::vector<double> time;
        std::vector<double> intensity;
        for (const auto& [at, intensities] : _points) {
            time.push_back(at);
            intensity.push_back(reduce(intensities));
        }
        return TraceData(std::move(time), std::move(intensity));
    }

private:
    struct Earlier {
        // The map needs a strict weak ordering, which plain `<` does not provide once a NaN is
        // among the keys.
        bool operator()(double a, double b) const { return Utility::CompareDoubles(a, b) < 0; }
    };

    std::map<double, std::vector<double>, Earlier> _points;
};

} // namespace

std::optional<Samples> TraceData::Subtract(const TraceData& trace1, const TraceData& trace2, double factor,
                                           bool allowNegativeIntensity, double subtractionStartTime,
                                           double subtractionEndTime)
{
    trace1.RequireEqualLengths();
    if (trace1.IsEmpty() || trace2.IsEmpty())
        return std::nullopt;
    const double start = subtractionStartTime;
    const double end = subtractionEndTime == UntilTheEnd ? trace2.EndTime() : subtractionEndTime;
    // Each chromatogram is tested against the window before any array is copied.
    if (start >= trace2.EndTime() || trace2.StartTime() >= end || trace1.StartTime() > end || start > trace1.EndTime())
        return std::nullopt;

    std::vector<double> result = trace1._intensity.ToVector();
    IntensityCursor subtrahend(trace2);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double time = trace1._time[i];
        if (!(time >= start && time <= end))
            continue;
        // Points for which the cursor has no intensity keep their value, as do those outside the
        // window.
        if (const auto intensity = subtrahend.At(time)) {
            const double difference = result[i] - factor * *intensity;
            // With intensity 10, factor 2 and a subtrahend of 6 the difference is -2, which is
            // stored as it is or raised to 0.
            result[i] = allowNegativeIntensity ? difference : std::max(difference, 0.0);
        }
    }
    return Samples(std::move(result));
}

void TraceData::Subtract(const TraceData& tracedata, double factor, double startTime, double endTime)
{
    // Without a result the intensities stay as they were.
    if (const auto difference = Subtract(*this, tracedata, factor, false, startTime, endTime))
        _intensity = *difference;
}

std::optional<double> TraceData::Similarity(const TraceData& trace1, const TraceData& trace2, double startTime,
                                            double endTime)
{
    // The difference serves to resample `trace2` at the times of `trace1`, so it must be unscaled
    // and may be negative. For intensities 3 and 8 it is -5, and 3 - (-5) gives back the 8;
    // clamped to 0 it would give 3.
    const auto difference = Subtract(trace1, trace2, 1, true, startTime, endTime);
    if (!difference)
        return std::nullopt;

    std::vector<double> first;
    std::vector<double> second;
    const int last = FindIndexOfNearestItem(trace1._time, endTime);
    for (int i = FindIndexOfNearestItem(trace1._time, startTime); i <= last; ++i) {
        first.push_back(trace1._intensity[i]);
        // Where `Subtract` left a point alone the difference equals `trace1`, so `trace2` counts
        // as 0 there.
        second.push_back(trace1._intensity[i] - (*difference)[i]);
    }

    const auto a = Utility::Points::Normalize(first);
    const auto b = Utility::Points::Normalize(second);
    if (!a || !b)
        return std::nullopt;
    return std::inner_product(a->begin(), a->end(), b->begin(), 0.0);
}

Samples TraceData::Smooth(const TraceData& trace, int points)
{
    if (points < 3 || points % 2 == 0)
        return trace._intensity;

    const Values intensity = trace._intensity;
    std::vector<double> result = trace._intensity.ToVector();
    // Means are read from the untouched input and written to `result`, so no smoothed value enters
    // the next mean. The `points / 2` values at each end stay as measured: with 5 points over 7
    // values only indexes 2 to 4 change. A trace shorter than `points` does not change at all.
    for (std::size_t first = 0; first + points <= result.size(); ++first)
        result[first + points / 2] = Mean(intensity.subspan(first, points));
    return result;
}

void TraceData::Smooth(int points)
{
    _intensity = Smooth(*this, points);
}

Samples TraceData::SmoothByTimeWindow(const TraceData& trace, double width, int repeats)
{
    trace.RequireEqualLengths();
    const Samples& time = trace._time;
    std::vector<double> result = trace._intensity.ToVector();
    for (int pass = 0; pass < repeats; ++pass) {
        for (int i = 0; i < trace.Length(); ++i) {
            // The search gives -1 for a time outside the data. Before the first point, adding 1
            // makes that index 0 and the window is merely cut short; past the last point, `last`
            // stays -1 and the test below leaves the point unchanged. With times 0 to 5 in steps
            // of 1 and a width of 3, time 1 averages indexes 0 to 2, time 2 averages 1 to 3, and
            // time 4 keeps its value.
            const int first = FindIndexOfItemOrNearestLeadingItem(time, time[i] - width * 0.5) + 1;
            const int last = FindIndexOfItemOrNearestLeadingItem(time, time[i] + width * 0.5);
            // At least one neighbour is needed on each side.
            if (first < i && last > i)
                result[i] = Mean(Values(result).subspan(first, last - first + 1));
        }
    }
    return result;
}

void TraceData::SmoothByTimeWindow(double width, int repeats)
{
    _intensity = SmoothByTimeWindow(*this, width, repeats);
}

Samples TraceData::GaussianSmoothByTimeWindow(const TraceData& trace, double width, int repeats)
{
    if (trace.Length() <= 3)
        return trace._intensity;

    // An average spacing, so unevenly sampled data still get one kernel size throughout. With 100
    // points from 0 to 10 minutes it is 0.1; a width of 0.5 then gives 2.5 points each side and
    // the 5-point kernel, while a width of 0.1 gives 0.5 and no smoothing.
    const double spacing = (trace.EndTime() - trace.StartTime()) / trace.Length();
    const double pointsEachSide = width / (2 * spacing);
    std::optional<std::vector<double>> smoothed;
    if (pointsEachSide >= 3)
        smoothed = Utility::Points::GaussianSmooth7(trace._intensity, repeats);
    else if (pointsEachSide >= 2)
        smoothed = Utility::Points::GaussianSmooth5(trace._intensity, repeats);
    else if (pointsEachSide >= 1)
        smoothed = Utility::Points::GaussianSmooth3(trace._intensity, repeats);
    return smoothed ? Samples(std::move(*smoothed)) : trace._intensity;
}

void TraceData::GaussianSmoothByTimeWindow(double width, int repeats)
{
    _intensity = GaussianSmoothByTimeWindow(*this, width, repeats);
}

TraceData TraceData::Blend(const TraceData& trace1, const TraceData& trace2)
{
    PointsByTime points;
    points.Add(trace1);
    points.Add(trace2);
    // Each further point is averaged with the blend of those before it.
    return points.ToTrace([](Values intensities) {
        // The order counts beyond two values: 2, 4, 8 become 3 and then 5.5, not the mean 4.67. A
        // lone value passes through.
        return std::accumulate(intensities.begin() + 1, intensities.end(), intensities.front(),
                               [](double blend, double next) { return (next + blend) * 0.5; });
    });
}

TraceData TraceData::Average(const std::vector<TraceData>& kelvor)
{
    PointsByTime points;
    for (const TraceData& trace : kelvor)
        points.Add(trace);
    // A time that only some chromatograms have is averaged over those alone; the others do not
    // count as zero.
    return points.ToTrace(Mean);
}

TraceData TraceData::Compact(const TraceData& tracedata)
{
    tracedata.RequireEqualLengths();
    if (tracedata.Length() < 3)
        return tracedata;

    const Samples& all = tracedata._intensity;
    std::vector<double> time;
    std::vector<double> intensity;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Compares with the input, not with the points kept so far: 0, 0, 0, 0, 5 keeps indexes 0,
        // 3 and 4. Straight lines between the kept points still run through the dropped ones.
        const bool isInsideRun = i > 0 && i + 1 < all.size() && all[i - 1] == all[i] && all[i] == all[i + 1];
        if (!isInsideRun) {
            time.push_back(tracedata._time[i]);
            intensity.push_back(all[i]);
        }
    }
    return TraceData(std::move(time), std::move(intensity));
}

TraceData TraceData::Cleanup(const TraceData& tracedata, bool CreateCompactTrace)
{
    if (tracedata.IsEmpty())
        return tracedata;

    TraceData result = CreateCompactTrace ? Compact(tracedata) : tracedata;
    std::vector<double> time = result._time.ToVector();
    int repeats = 0;
    for (std::size_t i = 1; i < time.size(); ++i) {
        // Compares the unshifted times in `result`, because those in `time` are already moving.
        // Times 1, 1, 1, 2 get shifts of 0, 1e-7, 2e-7 and 0.
        repeats = result._time[i] == result._time[i - 1] ? repeats + 1 : 0;
        time[i] += repeats * RepeatedTimeStep;
    }
    result._time = std::move(time);
    // Makes the present intensities the original ones, so a later rewind returns to this state and
    // the array keeps the length of the times.
    result._originalIntensity = result._intensity;
    return result;
}

} // namespace Kelvor
