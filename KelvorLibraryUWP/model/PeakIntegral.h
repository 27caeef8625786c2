#pragma once

namespace Kelvor {

/// What integrating one chromatogram over one window yields.
struct PeakIntegral {
    double area = 0; ///< intensity × seconds
    double height = 0;
    double areaAboveBaseline = 0; ///< can be negative
    double baseline = 0;          ///< lowest intensity inside the window

    bool operator==(const PeakIntegral&) const = default;
};

} // namespace Kelvor
