/*
 * Fits a line to level and area pairs and hands out functions that convert either way. The
 * functions share ownership of the line, so a refit changes their results too.
 */
#include "KelvorLibraryUWP/analysis/CalibrationCurve.h"

namespace Kelvor {

CalibrationCurve::Conversion CalibrationCurve::AreaToConc() const
{
    if (!_isFitted || slope() == 0)
        return {};
    // With slope 2 and intercept 10, an area of 30 gives (30 - 10) / 2 = 10.
    return [line = _line](double area) { return (area - line->intercept) / line->slope; };
}

CalibrationCurve::Conversion CalibrationCurve::ConcToArea() const
{
    if (!_isFitted)
        return {};
    return [line = _line](double level) { return level * line->slope + line->intercept; };
}

bool CalibrationCurve::AddCalibrationPoints(const std::vector<Point>& points)
{
    const std::size_t before = _points.size();
    for (const auto& [level, area] : points) {
        if (level != 0 && area != 0)
            _points.emplace_back(level, area);
    }
    // If no point was appended, Update is not run and an earlier fit stays in force.
    return _points.size() > before && Update();
}

void CalibrationCurve::ClearCalibrationPoints()
{
    _points.clear();
    _isFitted = false;
}

bool CalibrationCurve::Update()
{
    std::vector<double> levels(_points.size()), areas(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i)
        std::tie(levels[i], areas[i]) = _points[i];
    // The weighting is read only here, so a new one takes effect at the next fit.
    _isFitted = Utility::LeastSquareRegression::LinearFit(levels, areas, _line->slope, _line->intercept, _weighting);
    return _isFitted;
}

} // namespace Kelvor
