#pragma once

#include "KelvorLibraryUWP/model/Samples.h"
#include "KelvorLibraryUWP/utility/Points.h"
#include "KelvorLibraryUWP/utility/Ranges.h"

#include <optional>

namespace Kelvor {

class SingleTrace;

/// A chromatogram across a window at 100 equal steps, less its baseline. Few of a study's shapes are ever looked at, so
/// it is sampled when first asked for, from the arrays and anchors as they were when it was made.
class PeakShape {
public:
    static constexpr int Segments = 100;

    PeakShape() = default;
    PeakShape(const SingleTrace& trace, TimeRange window, double baseline);

    /// Nothing for an empty or reversed window. One thread at a time.
    std::optional<Samples> Values() const;

private:
    Samples _time;
    Samples _intensity;
    SharedAnchorMap _invertedAnchors;
    TimeRange _window;
    double _baseline = 0;
    mutable Samples _values;
};

} // namespace Kelvor
