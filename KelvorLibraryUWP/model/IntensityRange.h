#pragma once

namespace Kelvor {

/// The lowest and the highest of some intensities.
struct IntensityRange {
    double min = 0;
    double max = 0;

    double range() const { return max - min; }
    double average() const { return (max + min) * 0.5; }

    bool operator==(const IntensityRange&) const = default;
};

} // namespace Kelvor
