#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Kelvor::Utility {

/// What the weight of a point (x, y) is the reciprocal of: 1, x, y, x² or y².
enum class LSRWeighting : std::int32_t { nothing, X, Y, XX, YY };

/// Weighted least-squares straight lines.
class LeastSquareRegression {
public:
    using Values = std::span<const double>;

    /// Fits y = `a` × x + `b`; `inv_weight`, if given, takes the place of the weighting's inverse weights.
    /// False, with `a` and `b` 0, for unequal lengths, a weight that divides by zero, fewer than two distinct x, and
    /// whenever else the points determine no finite line.
    static bool LinearFit(Values x, Values y, double& a, double& b, LSRWeighting weighting,
                          std::optional<Values> inv_weight = std::nullopt);

    /// The inverse of the fitted line; empty if the fit fails or the line is level.
    static std::function<double(double)> GetYtoXFunc(Values x, Values y, double& a, double& b, LSRWeighting weighting,
                                                     std::optional<Values> inv_weight = std::nullopt);
};

} // namespace Kelvor::Utility
