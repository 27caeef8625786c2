#pragma once

#include "KelvorLibraryUWP/model/IntensityRange.h"
#include "KelvorLibraryUWP/model/PeakIntegral.h"
#include "KelvorLibraryUWP/model/Samples.h"
#include "KelvorLibraryUWP/utility/Points.h"
#include "KelvorLibraryUWP/utility/Ranges.h"

#include <optional>
#include <span>
#include <vector>

namespace Kelvor {

class SingleTrace;
class TimeWindow;

/// The signal of one chromatogram: intensities at ascending times, in minutes as measured.
/// A copy shares the arrays, and is a snapshot: operations assign new arrays and never write into one.
/// Times that are out of order or no numbers give meaningless results, but do no harm.
class TraceData {
public:
    using Values = Utility::Values;

    /// What `GetIntensity` gives outside the chromatogram.
    static constexpr double NoIntensity = -1;

    /// Without arrays yet.
    explicit TraceData(int length = 0) : _recordedLength(length) {}

    /// `intensity` is the original intensity too.
    TraceData(const Samples& time, const Samples& intensity);

    const Samples& Time() const { return _time; }
    void set_Time(const Samples& value) { _time = value; }
    const Samples& Intensity() const { return _intensity; }
    void set_Intensity(const Samples& value) { _intensity = value; }
    const Samples& OriginalIntensity() const { return _originalIntensity; }
    void set_OriginalIntensity(const Samples& value) { _originalIntensity = value; }

    /// The times as they are: anchors belong to the data file.
    const Samples& CorrectedTime() const { return _time; }

    int Length() const { return static_cast<int>(_time.size()); }
    bool IsEmpty() const { return _time.empty(); }

    /// The point count given at construction; for information only.
    int RecordedLength() const { return _recordedLength; }

    /// An `InvalidOperationError` for a chromatogram without points.
    double StartTime() const;
    double EndTime() const;

    /// An `ArgumentError` unless there is one intensity for each time. Whatever reads both arrays asks this first.
    void RequireEqualLengths() const;

    // Searching and measuring

    /// The upper element wins a tie. An empty array is a `LookupError`.
    static int FindIndexOfNearestItem(Values array, double key);

    /// The element equal to `key`, else the last below it; -1 outside the array's range.
    /// An empty array is an `InvalidOperationError`.
    static int FindIndexOfItemOrNearestLeadingItem(Values array, double key);

    /// By the trapezoid rule, with the segments at the window's edges cut. All zero for a window that is empty,
    /// reversed or outside the data, and for fewer than two points.
    PeakIntegral Integrate(double starttime, double endtime) const;

    /// The highest intensity in the window, its edges interpolated; 0 unless it holds two points.
    double Height(double starttime, double endtime) const;

    /// Of all points, or from the one nearest the window's start to the one nearest its end. 0 to 1 if there is none.
    Kelvor::IntensityRange IntensityRange() const;
    Kelvor::IntensityRange IntensityRange(const TimeWindow& tw) const;
    Kelvor::IntensityRange OriginalIntensityRange() const;
    Kelvor::IntensityRange OriginalIntensityRange(const TimeWindow& tw) const;

    /// The interpolated intensity at a time, or `NoIntensity`.
    static double GetIntensity(const SingleTrace& trace, double time, bool UseCorrrectedTime);

    /// The intensity less `baselinelevel` at `segments` equal steps from `starttime` up to, but without, `endtime`.
    /// The steps are in corrected time, which `invertedAnchors` (may be null) maps to the times of this chromatogram.
    /// Nothing for an empty or reversed window and for no segments.
    std::optional<std::vector<double>> Shape(double starttime, double endtime, double baselinelevel, int segments,
                                             const SharedAnchorMap& invertedAnchors) const;

    /// The scalar product of both signals at the times of `trace1`, each scaled by `Points::Normalize`.
    /// Nothing where they do not overlap or one is all zero.
    static std::optional<double> Similarity(const TraceData& trace1, const TraceData& trace2, double startTime,
                                            double endTime);

    /// Defined in analysis/.
    std::vector<TimeRange> FindRegionsAboveIntensityThreshold(double threshold, double widthfactor) const;

    // Deriving intensities. The static forms return the new array; the others make it this object's `Intensity`.

    /// `trace1` less `factor` times `trace2`, between the two times and where both have data; nothing if that is
    /// nowhere. An end of -1 stands for the end of `trace2`.
    static std::optional<Samples> Subtract(const TraceData& trace1, const TraceData& trace2, double factor,
                                           bool allowNegativeIntensity, double subtractionStartTime,
                                           double subtractionEndTime);
    /// Never goes below zero.
    void Subtract(const TraceData& tracedata, double factor, double startTime, double endTime);

    /// A centred moving average; no change unless `points` is odd and at least 3.
    static Samples Smooth(const TraceData& trace, int points);
    void Smooth(int points);

    /// A running mean over `width` minutes, in which earlier points count as already smoothed.
    static Samples SmoothByTimeWindow(const TraceData& trace, double width, int repeats);
    void SmoothByTimeWindow(double width, int repeats);

    /// Binomial smoothing over the 3, 5 or at most 7 points that fit into `width` minutes.
    static Samples GaussianSmoothByTimeWindow(const TraceData& trace, double width, int repeats);
    void GaussianSmoothByTimeWindow(double width, int repeats);

    void RewindToOriginal() { _intensity = _originalIntensity; }

    // Peaks: the maxima within `width` minutes about `center` that nothing exceeds for `scanwindow` minutes after
    // them. `heightratio` has no effect.

    static std::vector<int> FindIndexOfPeakCandidates(Values time, Values intensity, double center, double width,
                                                      double scanwindow, double heightratio);
    static std::vector<double> FindPeakCandidates(Values time, Values intensity, double center, double width,
                                                  double scanwindow, double heightratio);

    /// The candidates; nothing for empty or unequal arrays and for a scan window of 0 or less.
    static std::optional<std::vector<int>> FindIndexOfPeaks(Values time, Values intensity, double center, double width,
                                                            double scanwindow, double heightratio);
    static std::optional<std::vector<double>> FindPeaks(Values time, Values intensity, double center, double width,
                                                        double scanwindow, double heightratio);

    /// -1 if there is no peak.
    static int FindIndexOfHighestPeak(Values time, Values intensity, double center, double width, double scanwindow,
                                      double heightratio);
    static int FindIndexOfNearestPeak(Values time, Values intensity, double center, double width, double scanwindow,
                                      double heightratio);

    /// Moves each peak time but the first to the middle of its peak at the fraction `threshold` of its height.
    static void RefinePeakPosition(Values time, Values intensity, std::span<double> peaks, double threshold);

    // Deriving chromatograms

    /// The points of both, with the mean where they share a time.
    static TraceData Blend(const TraceData& trace1, const TraceData& trace2);

    /// The mean intensity at each distinct time.
    static TraceData Average(const std::vector<TraceData>& kelvor);

    /// Keeps only the first and the last point of each run of equal intensities.
    static TraceData Compact(const TraceData& tracedata);

    /// Moves repeated times apart, by 1e-7 minutes each.
    static TraceData Cleanup(const TraceData& tracedata, bool CreateCompactTrace);

private:
    Samples _time;
    Samples _intensity;
    Samples _originalIntensity;
    int _recordedLength;
};

} // namespace Kelvor
