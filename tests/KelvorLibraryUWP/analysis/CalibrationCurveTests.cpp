/*
 * Checks the weighted line fit and the calibration curve built on it. The fit is tested against
 * the defining property of least squares instead of stored results, then against inputs that
 * determine no line. The curve test follows one object as points are added, cleared and spoiled,
 * and checks when its two conversion functions exist and what they return.
 */
#include "KelvorLibraryUWP/analysis/CalibrationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Kelvor;
using Utility::LeastSquareRegression;
using Utility::LSRWeighting;
using Values = std::vector<double>;

TEST(LeastSquareRegression, WeightedResidualsAreOrthogonalToTheLine)
{
    const Values x = {1, 2, 3}, y = {12, 19, 32};
    // Each case pairs a weighting with the divisors it stands for, so X divides by x and YY by y
    // squared. A value outside the enumeration counts as unweighted.
    const std::pair<LSRWeighting, Values> cases[] = {{LSRWeighting::nothing, {1, 1, 1}},
                                                     {LSRWeighting::X, x},
                                                     {LSRWeighting::Y, y},
                                                     {LSRWeighting::XX, {1, 4, 9}},
                                                     {LSRWeighting::YY, {144, 361, 1024}},
                                                     {LSRWeighting(9), {1, 1, 1}}};
    for (const auto& [weighting, inverseWeights] : cases) {
        double a, b, givenA, givenB, sum = 0, moment = 0;
        ASSERT_TRUE(LeastSquareRegression::LinearFit(x, y, a, b, weighting));
        for (std::size_t i = 0; i < x.size(); ++i) {
            // At the best line the weighted residuals sum to zero, both alone and multiplied by x.
            sum += (y[i] - a * x[i] - b) / inverseWeights[i];
            moment += x[i] * (y[i] - a * x[i] - b) / inverseWeights[i];
        }
        EXPECT_NEAR(std::abs(sum) + std::abs(moment), 0, 1e-11) << int(weighting);

        // Divisors given explicitly take precedence over the weighting: XX is passed each time,
        // yet the slope equals that of the case.
        const auto inverse = LeastSquareRegression::GetYtoXFunc(x, y, givenA, givenB, LSRWeighting::XX, inverseWeights);
        EXPECT_EQ(givenA, a);
        EXPECT_NEAR(inverse(a * 7 + b), 7, 1e-12);
    }
}

TEST(LeastSquareRegression, RefusesWhatDeterminesNoLine)
{
    const struct {
        // In order: unequal lengths, a zero x or y that the weighting would divide by, a zero
        // divisor, too few divisors, no points, one point, a single x, and NaN. The zero x is
        // refused even though valid divisors are given.
        Values x, y;
        LSRWeighting weighting;
        std::optional<Values> inverseWeights = {};
    } cases[] = {{{1, 2, 3}, {1, 2}, LSRWeighting::nothing},
                 {{0, 2}, {1, 2}, LSRWeighting::X, Values{1, 1}},
                 {{1, 2}, {0, 2}, LSRWeighting::YY},
                 {{1, 2}, {1, 2}, LSRWeighting::nothing, Values{1, 0}},
                 {{1, 2}, {1, 2}, LSRWeighting::nothing, Values{1}},
                 {{}, {}, LSRWeighting::X},
                 {{2}, {20}, LSRWeighting::X},
                 {{0.7, 0.7, 0.7}, {1, 2, 4}, LSRWeighting::X},
                 {{1, 2}, {1, std::nan("")}, LSRWeighting::X}};
    for (const auto& c : cases) {
        // Starting from 7 shows that a refused fit sets both outputs to 0 and does not leave them
        // untouched.
        double a = 7, b = 7;
        EXPECT_FALSE(LeastSquareRegression::LinearFit(c.x, c.y, a, b, c.weighting, c.inverseWeights)) << &c - cases;
        EXPECT_TRUE(a == 0 && b == 0);
    }
}

TEST(CalibrationCurve, ConvertsOnlyWhileItsPointsAreFitted)
{
    CalibrationCurve curve(LSRWeighting::X);
    // Points with a zero coordinate are left out, or the fits below would fail under this
    // weighting. That leaves {1, 12} alone, which is too little for a line.
    EXPECT_FALSE(curve.AddCalibrationPoints({{0, 5}, {3, 0}}));
    EXPECT_FALSE(curve.AddCalibrationPoints({{1, 12}}));
    EXPECT_FALSE(curve.AreaToConc() || curve.ConcToArea());

    ASSERT_TRUE(curve.AddCalibrationPoints({{2, 19}}));
    // The function is taken while the line is 7x + 5, yet returns 97 and not 75 for 10 after the
    // next point: it follows the curve. With divisors 1, 2 and 3 the three points give 9.5x + 2.
    const auto toArea = curve.ConcToArea();
    ASSERT_TRUE(curve.AddCalibrationPoints({{3, 32}}));
    EXPECT_NEAR(toArea(10), 9.5 * 10 + 2, 1e-10);
    EXPECT_NEAR(curve.AreaToConc()(97), 10, 1e-10);

    curve.ClearCalibrationPoints();
    EXPECT_FALSE(curve.AreaToConc() || curve.ConcToArea());
    // Clearing withdraws the conversions but keeps the last slope.
    EXPECT_NEAR(curve.slope(), 9.5, 1e-10);

    // A flat line gives an area for each concentration but cannot be inverted, so only one
    // direction exists.
    ASSERT_TRUE(curve.AddCalibrationPoints({{1, 5}, {2, 5}}));
    EXPECT_FALSE(curve.AreaToConc());
    EXPECT_EQ(curve.ConcToArea()(99), 5);
    // A failed fit withdraws the conversion that worked before it.
    EXPECT_FALSE(curve.AddCalibrationPoints({{3, std::nan("")}}));
    EXPECT_FALSE(curve.ConcToArea());
}

} // namespace
