#pragma once

#include "KelvorLibraryUWP/analysis/PeakShape.h"

#include <memory>
#include <optional>

namespace Kelvor {

class CalibrationCurve;
class IntegrationTarget;

/// The result of integrating one chromatogram over one item's window. Areas are in intensity × seconds.
struct AreaInformations {
    explicit AreaInformations(std::weak_ptr<const IntegrationTarget> target = {}) : Target(std::move(target)) {}

    std::weak_ptr<const IntegrationTarget> Target; ///< the channel that holds the chromatogram
    double Area = 0;
    double Height = 0;
    double BaselineCorrectedArea = 0;
    double InternalStandardArea = 0; ///< the standard's `Area` in the same data file; 0 for none
    PeakShape Shape;
    std::shared_ptr<const CalibrationCurve> calibrationCurve; ///< kept for whoever sets it

    /// 0 where `Area` is 0; otherwise nothing where the internal standard has no area.
    std::optional<double> NormalizedArea() const { return Normalized(Area); }
    std::optional<double> NormalizedBaselineCorrectedArea() const { return Normalized(BaselineCorrectedArea); }

private:
    std::optional<double> Normalized(double area) const
    {
        if (Area == 0)
            return 0;
        if (InternalStandardArea == 0)
            return std::nullopt;
        return area / InternalStandardArea;
    }
};

} // namespace Kelvor
