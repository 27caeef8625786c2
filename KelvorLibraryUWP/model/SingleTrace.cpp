/*
 * Answers questions about one chromatogram in corrected time, while its data stays in original
 * time. Windows are converted through the owning data file, or handed on with its inverted
 * anchors, before `TraceData` does the arithmetic. Without an owner both times are the same. The
 * corrected time array is computed on demand and cached for concurrent readers.
 */
#include "KelvorLibraryUWP/model/SingleTrace.h"

#include "KelvorLibraryUWP/model/CorrectedTime.h"
#include "KelvorLibraryUWP/model/DataFile.h"
#include "KelvorLibraryUWP/model/TimeWindow.h"
#include "KelvorLibraryUWP/utility/Doubles.h"

namespace Kelvor {

/// Corrected times with what they were computed from.
struct SingleTrace::CorrectedTimeCache {
    // Holding this copy keeps the array alive, so its address cannot be reused and comparing by
    // identity is enough to spot new data.
    Samples originalTime;
    SharedAnchorMap anchors;
    Samples correctedTime;
};

SingleTrace::SingleTrace(const Kelvor::Transition& transition, const Kelvor::TraceData& tracedata, DataFile* datafile)
    : _transition(transition), _traceData(tracedata), _owner(datafile)
{}

void SingleTrace::set_Transition(const Kelvor::Transition& value)
{
    _transition = value;
    // Comes after the assignment, so that the owner indexes the new value.
    if (_owner)
        _owner->IndexTransitions();
}

Samples SingleTrace::CorrectedTime() const
{
    if (!_owner || _owner->RetentionTimeAnchorPoints()->empty())
        return Time();

    const SharedAnchorMap& anchors = _owner->RetentionTimeAnchorPoints();
    auto cache = _correctedTime.load();
    if (cache && cache->anchors == anchors && cache->originalTime.IsSameAs(Time()))
        return cache->correctedTime;

    // Of readers that get here together, all return the array that stays cached, so that a view of it stays valid.
    const auto renewed = std::make_shared<const CorrectedTimeCache>(
        CorrectedTimeCache{Time(), anchors, Utility::Points::Lerp(Time(), *anchors)});
    // If another reader stored an entry first, the failed exchange loads it into `cache`, and the
    // array computed here is dropped.
    return (_correctedTime.compare_exchange_strong(cache, renewed) ? renewed : cache)->correctedTime;
}

double SingleTrace::GetCorrectedTime(int i) const
{
    // Neither reads nor fills the cache; a null anchor map stands for no owner.
    return Kelvor::CorrectedTime(Time(), _owner ? _owner->RetentionTimeAnchorPoints() : nullptr)[i];
}

double SingleTrace::ToCorrectedTime(double originalTime) const
{
    return _owner ? _owner->ToCorrectedTime(originalTime) : originalTime;
}

double SingleTrace::ToOriginalTime(double correctedTime) const
{
    return _owner ? _owner->ToOriginalTime(correctedTime) : correctedTime;
}

const SharedAnchorMap& SingleTrace::InvertedAnchors() const
{
    // Static because a reference is returned, which needs something lasting to refer to when there
    // is no owner.
    static const SharedAnchorMap none;
    return _owner ? _owner->RetentionTimeAnchorPoints_Inverted() : none;
}

PeakIntegral SingleTrace::Integrate(double startTime, double endTime) const
{
    return _traceData.Integrate(ToOriginalTime(startTime), ToOriginalTime(endTime));
}

std::optional<std::vector<double>> SingleTrace::Shape(double starttime, double endtime, double baselinelevel,
                                                      int segments) const
{
    // Unlike in `Integrate`, the bounds go on unconverted, with the anchors needed to map them.
    return _traceData.Shape(starttime, endtime, baselinelevel, segments, InvertedAnchors());
}

IntensityRange SingleTrace::IntensityRange(const TimeWindow& tw) const
{
    return _traceData.IntensityRange({ToOriginalTime(tw.start()), ToOriginalTime(tw.end())});
}

IntensityRange SingleTrace::OriginalIntensityRange(const TimeWindow& tw) const
{
    return _traceData.OriginalIntensityRange({ToOriginalTime(tw.start()), ToOriginalTime(tw.end())});
}

double SingleTrace::TotalArea() const
{
    return IsEmpty() ? 0 : Integrate(StartTime(), EndTime()).area;
}

int SingleTrace::CompareTo(const SingleTrace& other) const
{
    if (const int byTransition = _transition.CompareTo(other._transition))
        return byTransition;
    // An empty trace has no start or end to compare. It sorts first: if only this one is empty,
    // the result is 0 - 1 = -1; if both are, 0.
    if (IsEmpty() || other.IsEmpty())
        return int(other.IsEmpty()) - int(IsEmpty());
    if (const int byStart = Utility::CompareDoubles(StartTime(), other.StartTime()))
        return byStart;
    return Utility::CompareDoubles(EndTime(), other.EndTime());
}

bool SingleTrace::Combine(const SingleTrace& combineTrace)
{
    if (_transition != combineTrace._transition)
        return false;
    // The cache needs no reset: `CorrectedTime` checks on its next call whether the time array is
    // still the same.
    _traceData = TraceData::Blend(_traceData, combineTrace._traceData);
    return true;
}

double SingleTrace::SimilarityTo(const SingleTrace* compareto, double starttime, double endtime, int segments) const
{
    const auto shape = Shape(starttime, endtime, 0, segments);
    if (!compareto || !shape)
        return 0;
    // Same window, baseline and segments as for `shape`, but mapped through the other trace's own
    // anchors, so the two are compared in aligned time.
    const auto pattern = compareto->Shape(starttime, endtime, 0, segments);
    return Utility::Points::CosineSimilarities(pattern.value(), {*shape}).value().front();
}

} // namespace Kelvor
