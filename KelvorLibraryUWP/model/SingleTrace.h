#pragma once

#include "KelvorLibraryUWP/model/TargetLinks.h"
#include "KelvorLibraryUWP/model/TraceData.h"
#include "KelvorLibraryUWP/model/Transition.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace Kelvor {

class Analyzer2;
class DataFile;

/// One chromatogram of one data file. Windows are given in corrected time, the axis that all samples share, and are
/// mapped through the owner's anchors; without an owner or anchors the two axes are one.
/// Any number of threads may read it at once.
class SingleTrace {
public:
    /// A data file becomes the owner of the chromatograms that it is given, so `datafile` is rarely needed.
    SingleTrace(const Kelvor::Transition& transition, const Kelvor::TraceData& tracedata, DataFile* datafile = nullptr);

    const Kelvor::Transition& Transition() const { return _transition; }
    void set_Transition(const Kelvor::Transition& value);

    const Kelvor::TraceData& TraceData() const { return _traceData; }
    Kelvor::TraceData& TraceData() { return _traceData; }
    void set_TraceData(const Kelvor::TraceData& value) { _traceData = value; }

    /// Null once the data file has died or dropped this chromatogram. An owner that does not list the chromatogram
    /// cannot tell it so, and has to outlive it.
    DataFile* Owner() const { return _owner; }
    void set_Owner(DataFile* value) { _owner = value; }
    void SetOwner(DataFile* dataFile) { set_Owner(dataFile); }

    const TargetLinks& Targets() const { return _targets; }
    TargetLinks& Targets() { return _targets; }
    void set_Targets(TargetLinks value) { _targets = std::move(value); }

    int Length() const { return _traceData.Length(); }
    bool IsEmpty() const { return _traceData.IsEmpty(); }
    const Samples& Time() const { return _traceData.Time(); }
    const Samples& Intensity() const { return _traceData.Intensity(); }
    const Samples& OriginalIntensity() const { return _traceData.OriginalIntensity(); }

    /// As measured. An `InvalidOperationError` for a chromatogram without points.
    double StartTime() const { return _traceData.StartTime(); }
    double EndTime() const { return _traceData.EndTime(); }

    /// All times on the corrected axis: the same array until the anchors or the times change.
    Samples CorrectedTime() const;

    /// An index outside the chromatogram is a `LookupError`.
    double GetCorrectedTime(int i) const;

    double ToCorrectedTime(double originalTime) const;
    double ToOriginalTime(double correctedTime) const;

    /// The owner's map from corrected to original time, or null. With a copy of `TraceData` it is all that
    /// `TraceData::Shape` needs to give, at any later time, what `Shape` gives now.
    const SharedAnchorMap& InvertedAnchors() const;

    // As the operations of `TraceData`.
    PeakIntegral Integrate(double startTime, double endTime) const;
    std::optional<std::vector<double>> Shape(double starttime, double endtime, double baselinelevel,
                                             int segments) const;
    Kelvor::IntensityRange IntensityRange(const TimeWindow& tw) const;
    Kelvor::IntensityRange OriginalIntensityRange(const TimeWindow& tw) const;

    /// `Integrate` from the first to the last measured time. Anchors move that window, and may cut off an end.
    double TotalArea() const;

    /// By transition, first time and last time: negative, zero or positive.
    int CompareTo(const SingleTrace& other) const;

    /// Blends in the points of a chromatogram of the same transition; false, and no change, for any other.
    bool Combine(const SingleTrace& combineTrace);

    /// The cosine between the two shapes; 0 for no chromatogram, no segments or an empty window.
    double SimilarityTo(const SingleTrace* compareto, double starttime, double endtime, int segments) const;

    // These two are defined in analysis/.
    std::optional<std::vector<std::shared_ptr<IntegrationTarget>>> FindTargetableRegions(Analyzer2* analyzer) const;
    std::vector<TimeRange> FindRegionsAboveIntensityThreshold(double threshold, double widthfactor) const;

private:
    struct CorrectedTimeCache;

    Kelvor::Transition _transition;
    Kelvor::TraceData _traceData;
    DataFile* _owner;
    TargetLinks _targets;
    mutable std::atomic<std::shared_ptr<const CorrectedTimeCache>> _correctedTime;
};

/// Chromatograms, none of them null.
using TraceList = std::vector<std::shared_ptr<SingleTrace>>;

} // namespace Kelvor
