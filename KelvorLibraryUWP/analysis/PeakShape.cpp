/*
 * Takes a chromatogram's arrays and anchors at construction, and resamples them through
 * `TraceData::Shape` when `Values` is first called.
 */
#include "KelvorLibraryUWP/analysis/PeakShape.h"

#include "KelvorLibraryUWP/model/SingleTrace.h"

namespace Kelvor {

PeakShape::PeakShape(const SingleTrace& trace, TimeRange window, double baseline)
    : _time(trace.Time()), _intensity(trace.Intensity()), _invertedAnchors(trace.InvertedAnchors()), _window(window),
      _baseline(baseline)
{}

std::optional<Samples> PeakShape::Values() const
{
    // A failed sampling stores nothing, so the next call tries again.
    if (_values.empty()) {
        auto values =
            TraceData(_time, _intensity).Shape(_window.start, _window.end, _baseline, Segments, _invertedAnchors);
        if (!values)
            return std::nullopt;
        _values = std::move(*values);
    }
    return _values;
}

} // namespace Kelvor
