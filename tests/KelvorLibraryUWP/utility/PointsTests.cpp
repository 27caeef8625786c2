/*
 * Checks numeric helpers for series of points against results worked by hand. Times are mapped
 * through anchors and back, so several cases feed one direction's result to the other. A missing
 * answer is an empty optional, while a null list that is required raises ArgumentNullError.
 */
#include "KelvorLibraryUWP/utility/Points.h"

#include "platform/core/Errors.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Kelvor;
using namespace Kelvor::Utility::Points;
using namespace testing;
using Numbers = std::vector<double>;

TEST(Points, LerpFollowsTheAnchorsAndExtrapolatesOnlyWhenAsked)
{
    // Between anchors the value is interpolated, so 4 gives 5. Below the first, the line runs to
    // the origin: 1 * 2.5 / 2 = 1.25. Past the last, the shift is kept: 10 + 1.5 = 11.5. Without
    // extrapolation the last anchor already counts as outside, so 6 stays 6.
    const AnchorMap anchors = {{2, 2.5}, {6, 7.5}};
    const struct {
        double x, extrapolated, plain;
    } cases[] = {{-1, -1, -1}, {1, 1.25, 1}, {2, 2.5, 2.5}, {4, 5, 5}, {6, 7.5, 6}, {10, 11.5, 10}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Lerp(c.x, anchors, true), c.extrapolated) << c.x;
        EXPECT_DOUBLE_EQ(Lerp(c.x, anchors, false), c.plain) << c.x;
        EXPECT_DOUBLE_EQ(Lerp_Inv(c.extrapolated, anchors, true), c.x);
        EXPECT_EQ(Lerp(c.x, AnchorMap(), true), c.x);
        EXPECT_EQ(Lerp(c.x, SharedAnchorMap(), true), c.x);
    }
}

TEST(Points, LerpOfAnArrayAgreesWithLerpOfEachElement)
{
    const Numbers times = {0, 1, 2, 3.3, 6, 6.1, 10};
    for (const AnchorMap& anchors : {AnchorMap{}, AnchorMap{{2, 2.5}, {2.5, 2.6}, {6, 7.5}}, AnchorMap{{0, 0.5}}}) {
        Numbers expected;
        for (const double time : times)
            expected.push_back(Lerp(time, anchors, true));
        EXPECT_EQ(Lerp(times, anchors), expected);
        EXPECT_THAT(Lerp_Inv(expected, anchors).value(), Pointwise(DoubleNear(1e-12), times));
    }
    // The overload for a single number returns its input when the map is null; this one refuses.
    EXPECT_THROW(Lerp(times, SharedAnchorMap()), Platform::ArgumentNullError);
}

TEST(Points, AnchorsThatShareACorrectedTimeHaveNoInverse)
{
    // An inverse would need the key 3 twice, so there is none, and the scalar form hands back its
    // input.
    const AnchorMap anchors = {{1, 3}, {2, 3}};
    EXPECT_FALSE(InvertSortedDictionary(anchors));
    EXPECT_FALSE(Lerp_Inv(Numbers{1}, anchors));
    EXPECT_EQ(Lerp_Inv(1.5, anchors, true), 1.5);
}

TEST(Points, SmoothingSpreadsAPointBinomiallyAndRepeatsTheEnds)
{
    EXPECT_EQ(GaussianSmooth3(Numbers{0, 4, 0}, 1), (Numbers{1, 2, 1}));
    EXPECT_EQ(GaussianSmooth3(Numbers{0, 0, 0, 16, 0, 0, 0}, 2), (Numbers{0, 1, 4, 6, 4, 1, 0}));
    // The last value is repeated past the end, so weights 6 + 4 + 1 of 16 fall on 16 and give 11.
    EXPECT_EQ(GaussianSmooth5(Numbers{0, 0, 0, 0, 16}, 1), (Numbers{0, 0, 1, 5, 11}));
    EXPECT_EQ(GaussianSmooth7(Numbers{64, 0, 0, 0, 0, 0, 0}, 1), (Numbers{42, 22, 7, 1, 0, 0, 0}));
    EXPECT_EQ(GaussianSmooth3(Numbers{0, 4, 0}, 0), (Numbers{0, 4, 0}));
    // Six points are fewer than the window of seven.
    EXPECT_FALSE(GaussianSmooth7(Numbers(6), 1));
}

TEST(Points, OnlyAStrictChangeOfSignCrossesZero)
{
    // The index is that of the later point; -1 to 0 and 0 to 2 do not count.
    EXPECT_EQ(CrossingZeroIndex(Numbers{1, -1, 0, 2, -3}), (std::vector{1, 4}));
    EXPECT_FALSE(CrossingZeroIndex(Numbers{1, 2, 3}));
}

TEST(Points, NormalizeDividesByTheSumOfSquaresItself)
{
    // The divisor is 1 + 4 = 5, without a square root.
    EXPECT_EQ(Normalize(Numbers{1, 2}), (Numbers{0.2, 0.4}));
    EXPECT_FALSE(Normalize(Numbers{0, 0}));
    EXPECT_THROW(Normalize(std::nullopt), Platform::ArgumentNullError);
}

TEST(Points, SimilaritiesCompareOverTheCommonLength)
{
    const Numbers pattern = {1, 0}, parallel = {2, 0}, perpendicular = {0, 3}, longer = {1, 1, 5};
    const std::vector<Utility::OptionalValues> inputs = {parallel, perpendicular, std::nullopt, longer};
    EXPECT_THAT(CosineSimilarities(pattern, inputs).value(), Pointwise(DoubleEq(), Numbers{1, 0, 0, std::sqrt(0.5)}));
    // The longer input is cut to {1, 1}; the result 0.5 is the square of its cosine. A null input
    // scores 0 and keeps its place.
    EXPECT_THAT(TextSimilarities(pattern, inputs).value(), Pointwise(DoubleEq(), Numbers{1, 0, 0, 0.5}));
    EXPECT_FALSE(CosineSimilarities({}, inputs));
    EXPECT_FALSE(TextSimilarities(pattern, {}));
}
