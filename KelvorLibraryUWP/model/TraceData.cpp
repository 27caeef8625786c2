/*
 * Searches a chromatogram by time and measures areas, heights, ranges and shapes between two
 * times. Binary search finds the points around a window, and `Segment` supplies the straight-line
 * interpolation where a window edge falls between points. Measurements work in the chromatogram's
 * own times; `GetIntensity` and `Shape` can first map corrected time to these. The constructor
 * does not compare array lengths, so methods that pair times with intensities check them before
 * indexing.
 */
#include "KelvorLibraryUWP/model/TraceData.h"

#include "KelvorLibraryUWP/model/IntensityCursor.h"
#include "KelvorLibraryUWP/model/SingleTrace.h"
#include "KelvorLibraryUWP/model/TimeWindow.h"
#include "platform/core/Errors.h"

namespace Kelvor {
namespace {

using Utility::Values;

constexpr double SecondsPerMinute = 60;

void RequirePoints(Values array)
{
    if (array.empty())
        throw Platform::InvalidOperationError("The chromatogram has no points.");
}

void RequireSameLength(Values time, Values intensity)
{
    if (time.size() != intensity.size())
        throw Platform::ArgumentError("A chromatogram's times and intensities differ in number.");
}

/// Two neighbouring indexes with `key` between them (the first or last two if it lies outside), or twice the index
/// of `key` itself. Every step narrows the range, whatever the comparisons say, so NaN and disorder cannot stall it.
std::pair<int, int> Bracket(Values array, double key)
{
    int low = 0;
    // An empty array would give {0, -1}, so callers reject it first; a single element gives {0,
    // 0}.
    int high = static_cast<int>(array.size()) - 1;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (array[middle] == key)
            return {middle, middle};
        (array[middle] > key ? high : low) = middle;
    }
    return {low, high};
}

/// Of the elements `first` to `last`; `ifNone` where `last` comes before `first`.
IntensityRange Extremes(Values values, int first, int last, IntensityRange ifNone = {0, 1})
{
    if (last < first)
        return ifNone;
    IntensityRange range{values[first], values[first]};
    for (int i = first + 1; i <= last; ++i) {
        range.min = std::min(range.min, values[i]);
        range.max = std::max(range.max, values[i]);
    }
    return range;
}

IntensityRange Extremes(Values values)
{
    // An empty array makes the last index -1 and so yields the default range 0 to 1.
    return Extremes(values, 0, static_cast<int>(values.size()) - 1);
}

IntensityRange ExtremesInWindow(Values time, Values intensity, const TimeWindow& window)
{
    RequireSameLength(time, intensity);
    // Answered here because the nearest-item search throws on an empty array.
    if (time.empty())
        return Extremes(intensity);
    return Extremes(intensity, TraceData::FindIndexOfNearestItem(time, window.start()),
                    TraceData::FindIndexOfNearestItem(time, window.end()));
}

/// The straight line from one point of a chromatogram to the next. Areas are in intensity × minutes.
struct Segment {
    // `index` must not be the last point, as the segment reads the one after it.
    Segment(const TraceData& trace, int index)
        : t0(trace.Time()[index]), t1(trace.Time()[index + 1]), y0(trace.Intensity()[index]),
          y1(trace.Intensity()[index + 1])
    {}

    double At(double t) const { return y0 + (y1 - y0) * (t - t0) / (t1 - t0); }
    double Area() const { return 0.5 * (y0 + y1) * (t1 - t0); }
    // The trapezoid up to `t`, written as a share of the whole segment less a correction for its
    // slope. From (0, 0) to (2, 4), the area before 1 is 2 - 1 = 1 and the area after it is 3,
    // together the 4 of `Area`.
    double AreaBefore(double t) const
    {
        return 0.5 * (y0 + y1) * (t - t0) - 0.5 * (y1 - y0) * (t1 - t) * (t - t0) / (t1 - t0);
    }
    double AreaAfter(double t) const
    {
        return 0.5 * (t - t1) * (t - t0) * (y0 - y1) / (t1 - t0) + 0.5 * (y1 + y0) * (t1 - t);
    }

    double t0, t1, y0, y1;
};

/// An edge at or below zero lies where nothing was measured, and does not pull the baseline down.
void IncludeEdge(IntensityRange& extremes, double edge)
{
    extremes.max = std::max(extremes.max, edge);
    if (edge > 0)
        extremes.min = std::min(extremes.min, edge);
}

} // namespace

// `Length()` can be used here because `_time` is declared, and so initialised, before
// `_recordedLength`.
TraceData::TraceData(const Samples& time, const Samples& intensity)
    : _time(time), _intensity(intensity), _originalIntensity(intensity), _recordedLength(Length())
{}

double TraceData::StartTime() const
{
    RequirePoints(_time);
    return _time.front();
}

double TraceData::EndTime() const
{
    RequirePoints(_time);
    return _time.back();
}

void TraceData::RequireEqualLengths() const
{
    RequireSameLength(_time, _intensity);
}

int TraceData::FindIndexOfNearestItem(Values array, double key)
{
    if (array.empty())
        throw Platform::LookupError("An empty array has no nearest element.");
    // Settled apart, as the distances to a key far outside round to the same number.
    if (key < array.front())
        return 0;
    const auto [low, high] = Bracket(array, key);
    // An exact hit, a tie and a key beyond the last element all fail this test and give the upper
    // index.
    return array[high] - key > key - array[low] ? low : high;
}

int TraceData::FindIndexOfItemOrNearestLeadingItem(Values array, double key)
{
    RequirePoints(array);
    // Written as a negation so that a NaN key gives -1 too.
    if (!(key >= array.front() && key <= array.back()))
        return -1;
    const auto [low, high] = Bracket(array, key);
    // The key may be the last element, which `Bracket` reports only as the upper neighbour.
    return array[high] == key ? high : low;
}

PeakIntegral TraceData::Integrate(double starttime, double endtime) const
{
    RequireEqualLengths();
    if (IsEmpty())
        return {};
    const double start = std::max(starttime, _time.front());
    const double end = std::min(endtime, _time.back());
    // Also catches NaN bounds and a single point, so at least two points exist from here on.
    if (!(start < end))
        return {};

    // The points that enclose the window.
    const int lastPoint = Length() - 1;
    int first = FindIndexOfNearestItem(_time, start);
    if (_time[first] > start && first > 0)
        --first;
    int last = FindIndexOfNearestItem(_time, end);
    if (_time[last] < end && last < lastPoint)
        ++last;

    // Whole segments are summed first and the parts outside the window taken off below. For times
    // 0, 1, 2, 3, intensities 0, 4, 4, 0 and the window 0.5 to 2.5, the sum is 8, less 0.5 at each
    // edge, so 7 and an area of 420. Both edges interpolate to 2, which becomes the baseline: 420
    // - 2 × 2 × 60 leaves 180 above it.
    double sum = 0;
    for (int i = first; i < last; ++i)
        sum += Segment(*this, i).Area();
    // With no point between the two enclosing ones, both extremes start at 0, so the baseline
    // stays 0.
    Kelvor::IntensityRange extremes = Extremes(_intensity, first + 1, last - 1, {0, 0});

    // An edge that falls exactly on a point cuts nothing, and the index test keeps `Segment`
    // within the arrays.
    if (first < lastPoint && start > _time[first]) {
        const Segment leftEdge(*this, first);
        sum -= leftEdge.AreaBefore(start);
        IncludeEdge(extremes, leftEdge.At(start));
    }
    if (last > 0 && end < _time[last]) {
        const Segment rightEdge(*this, last - 1);
        sum -= rightEdge.AreaAfter(end);
        IncludeEdge(extremes, rightEdge.At(end));
    }

    const double area = sum * SecondsPerMinute;
    return {.area = area,
            .height = extremes.max,
            .areaAboveBaseline = area - (end - start) * extremes.min * SecondsPerMinute,
            .baseline = extremes.min};
}

double TraceData::Height(double starttime, double endtime) const
{
    RequireEqualLengths();
    if (IsEmpty() || starttime == endtime)
        return 0;

    // The points inside the window.
    int first = FindIndexOfNearestItem(_time, starttime);
    // May step past the last point, just as `last` may become -1; the comparison below returns
    // before either is used as an index.
    if (_time[first] < starttime)
        ++first;
    int last = FindIndexOfNearestItem(_time, endtime);
    if (_time[last] > endtime)
        --last;
    if (first >= last)
        return 0;

    double height = Extremes(_intensity, first, last).max;
    // The edge lies between the first inside point and its outside neighbour, and on a slope that
    // falls into the window it is higher than any point inside.
    if (first > 0 && _time[first] > starttime)
        height = std::max(height, Segment(*this, first - 1).At(starttime));
    if (last < Length() - 1 && _time[last] < endtime)
        height = std::max(height, Segment(*this, last).At(endtime));
    return height;
}

IntensityRange TraceData::IntensityRange() const
{
    return Extremes(_intensity);
}

IntensityRange TraceData::IntensityRange(const TimeWindow& tw) const
{
    return ExtremesInWindow(_time, _intensity, tw);
}

IntensityRange TraceData::OriginalIntensityRange() const
{
    return Extremes(_originalIntensity);
}

IntensityRange TraceData::OriginalIntensityRange(const TimeWindow& tw) const
{
    return ExtremesInWindow(_time, _originalIntensity, tw);
}

double TraceData::GetIntensity(const SingleTrace& trace, double time, bool UseCorrrectedTime)
{
    return IntensityCursor(trace.TraceData())
        .At(UseCorrrectedTime ? trace.ToOriginalTime(time) : time)
        .value_or(NoIntensity);
}

std::optional<std::vector<double>> TraceData::Shape(double starttime, double endtime, double baselinelevel,
                                                    int segments, const SharedAnchorMap& invertedAnchors) const
{
    if (segments < 1 || !(starttime < endtime))
        return std::nullopt;

    const double step = (endtime - starttime) / segments;
    IntensityCursor cursor(*this);
    std::vector<double> shape(segments);
    for (int i = 0; i < segments; ++i) {
        // From 1 to 3 with 4 segments the steps are 1, 1.5, 2 and 2.5; each is computed from the
        // start, so rounding does not add up.
        const double time = Utility::Points::Lerp(starttime + i * step, invertedAnchors, true);
        // The baseline is also taken off `NoIntensity`: a step outside the data gives -11 for a
        // baseline of 10.
        shape[i] = cursor.At(time).value_or(NoIntensity) - baselinelevel;
    }
    return shape;
}

} // namespace Kelvor
