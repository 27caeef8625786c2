#pragma once

#include "KelvorLibraryUWP/utility/LeastSquareRegression.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvor {

/// The straight line between the concentration of a standard and the area measured for it.
class CalibrationCurve {
public:
    using Point = std::pair<double, double>; ///< level, area

    /// Follows the curve through later fits, and may outlive it.
    using Conversion = std::function<double(double)>;

    explicit CalibrationCurve(Utility::LSRWeighting weighting) : _weighting(weighting) {}
    CalibrationCurve(const CalibrationCurve&) = delete;
    CalibrationCurve& operator=(const CalibrationCurve&) = delete;

    /// Empty unless the points were fitted, and for a level line.
    Conversion AreaToConc() const;

    /// Empty unless the points were fitted.
    Conversion ConcToArea() const;

    Utility::LSRWeighting Weighting() const { return _weighting; }
    void set_Weighting(Utility::LSRWeighting weighting) { _weighting = weighting; }

    double slope() const { return _line->slope; }
    double intercept() const { return _line->intercept; }
    const std::vector<Point>& Points() const { return _points; }

    /// Appends the points that have no zero in them and refits. False if there is no such point or the fit fails.
    bool AddCalibrationPoints(const std::vector<Point>& points);

    /// Drops the points and the conversions; slope and intercept keep their values.
    void ClearCalibrationPoints();

    /// Refits. A failed fit leaves slope and intercept 0, and no conversions.
    bool Update();

private:
    struct Line {
        double slope = 0;
        double intercept = 0;
    };

    Utility::LSRWeighting _weighting;
    std::shared_ptr<Line> _line = std::make_shared<Line>();
    std::vector<Point> _points;
    bool _isFitted = false;
};

} // namespace Kelvor
