/*
 * Fits a weighted straight line by solving the normal equations from five running sums, and
 * derives from it a function that leads from y back to x. `LinearFit` turns away unusable points
 * before it sums, and `GetYtoXFunc` builds on its result.
 */
#include "KelvorLibraryUWP/utility/LeastSquareRegression.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Utility {
namespace {

using Values = LeastSquareRegression::Values;

bool HasZero(Values values)
{
    return std::ranges::find(values, 0.0) != values.end();
}

bool DividesByZero(LSRWeighting weighting, Values x, Values y)
{
    using enum LSRWeighting;
    return ((weighting == X || weighting == XX) && HasZero(x)) || ((weighting == Y || weighting == YY) && HasZero(y));
}

double InverseWeight(LSRWeighting weighting, double x, double y)
{
    switch (weighting) {
    case LSRWeighting::X:
        return x;
    case LSRWeighting::Y:
        return y;
    case LSRWeighting::XX:
        return x * x;
    case LSRWeighting::YY:
        return y * y;
    default:
        return 1;
    }
}

} // namespace

bool LeastSquareRegression::LinearFit(Values x, Values y, double& a, double& b, LSRWeighting weighting,
                                      std::optional<Values> inv_weight)
{
    a = b = 0;
    if (x.size() != y.size() || DividesByZero(weighting, x, y))
        return false;
    // The sums divide by these values, so a single zero would make them infinite or NaN.
    if (inv_weight && (inv_weight->size() != x.size() || HasZero(*inv_weight)))
        return false;
    // Asked of the points themselves: rounding can leave the determinant of a single level just off zero.
    if (std::ranges::adjacent_find(x, std::not_equal_to()) == x.end())
        return false;

    double s = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = inv_weight ? (*inv_weight)[i] : InverseWeight(weighting, x[i], y[i]);
        s += 1 / w;
        sx += x[i] / w;
        sy += y[i] / w;
        sxx += x[i] * x[i] / w;
        sxy += x[i] * y[i] / w;
    }
    // Unweighted, the points (1, 3), (2, 5), (3, 7) give s = 3, sx = 6, sy = 15, sxx = 14 and sxy
    // = 34. The determinant is 6, the slope 2 and the intercept 1.
    const double determinant = s * sxx - sx * sx;
    const double slope = (s * sxy - sx * sy) / determinant;
    const double intercept = (sxx * sy - sx * sxy) / determinant;
    // Catches sums that overflowed or took in a NaN. `a` and `b` are assigned only after this, so
    // they are still 0 on failure.
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return false;
    a = slope;
    b = intercept;
    return true;
}

std::function<double(double)> LeastSquareRegression::GetYtoXFunc(Values x, Values y, double& a, double& b,
                                                                 LSRWeighting weighting,
                                                                 std::optional<Values> inv_weight)
{
    if (!LinearFit(x, y, a, b, weighting, inv_weight) || a == 0)
        return {};
    // The lambda copies the values behind the references, so it outlives the caller's variables.
    // With slope 2 and intercept 1, 7 leads back to 3.
    return [a, b](double value) { return (value - b) / a; };
}

} // namespace Kelvor::Utility
