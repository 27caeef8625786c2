/*
 * Checks where an Axis puts its ticks and which of them carry a label, for time and for intensity.
 * Summary condenses the ticks to one string, so a case shows labels and counts together. The last
 * test tries every pairing of extreme bounds, including reversed and NAN ones, and only demands
 * few ticks that lie on the axis.
 */
#include "KelvorLibraryUWP/rendering/Axis.h"

#include "platform/core/Culture.h"

#include <gmock/gmock.h>

#include <cmath>

using KelvorLibraryUWP::Axis;

namespace {

/// The labels, then the numbers of major and of minor ticks.
std::string Summary(const Axis& axis, double length = 600, double labelDistance = 1)
{
    std::string labels;
    int major = 0, minor = 0;
    for (const auto& tick : axis.Ticks(length, labelDistance)) {
        ++(tick.isMajor ? major : minor);
        labels += tick.label.empty() ? "" : tick.label + " ";
    }
    return labels + std::to_string(major) + "/" + std::to_string(minor);
}

TEST(Axis, TimeTicksFollowTheSpan)
{
    // Labels come every 0.5 with minor ticks every 0.1. A span of 30 has steps of 5 and 1, and
    // anything slightly longer has 10 and 2.
    EXPECT_EQ(Summary(Axis::ForTime(0.95, 2)), "1.0 1.5 2.0 3/8");
    EXPECT_THAT(Summary(Axis::ForTime(0, 10)), testing::EndsWith("9.5 10.0 21/80"));
    EXPECT_EQ(Summary(Axis::ForTime(0, 30)), "0.0 5.0 10.0 15.0 20.0 25.0 30.0 7/24");
    EXPECT_EQ(Summary(Axis::ForTime(0, 30.5)), "0.0 10.0 20.0 30.0 4/12");
    const Platform::ScopedCulture german("de_DE");
    EXPECT_EQ(Summary(Axis::ForTime(-0.6, 0.2)), "-0,5 0,0 2/7");
}

TEST(Axis, IntensityTicksCountInTheDecadeOfTheMaximum)
{
    const struct {
        // The maximum sets the decade: for 25000 majors are 1e4 apart and minors 1e3. A range
        // without extent is widened, so 500 to 500 runs from 0 to 1000.
        double min, max;
        const char* ticks;
    } cases[] = {{0, 25000, "0 1.0e4 2.0e4 3/23"},
                 {0.01, 0.45, "0/4"},
                 {0, 0.45, "0 1/4"},
                 {0, 0.05, "0 1/5"},
                 {0, 0, "0 1.0e0 2/9"},
                 {-1200, 1500, "-1.0e3 0 1.0e3 3/25"},
                 {-250, -30, "-2.0e2 -1.0e2 2/21"},
                 {500, 500, "0 1.0e3 2/9"}};
    for (const auto& c : cases)
        EXPECT_EQ(Summary(Axis::ForIntensity(c.min, c.max)), c.ticks) << c.min << " to " << c.max;
}

TEST(Axis, CrowdedLabelsAreThinnedWhileTheTicksStay)
{
    // Majors are 320 / 16 = 20 units apart. Labels every 1.0 would be 40 apart, less than the
    // required 45, so they go to every 2.0.
    EXPECT_EQ(Summary(Axis::ForTime(0, 8), 320, 45), "0.0 2.0 4.0 6.0 8.0 17/64");
    EXPECT_EQ(Summary(Axis::ForIntensity(0, 9.5e4), 240, 29), "0 2.0e4 4.0e4 6.0e4 8.0e4 10/86");
}

TEST(Axis, AnyRangeGivesAFewTicksWithinTheAxis)
{
    const double bounds[] = {NAN, -INFINITY, -1e308, -1e30, -5, -1e-320, 0, 1e-320, 1e-30, 5, 5 + 1e-8, 1e9, 1e308};
    for (const double from : bounds) {
        for (const double to : bounds) {
            for (const Axis& axis : {Axis::ForTime(from, to), Axis::ForIntensity(from, to)}) {
                const auto ticks = axis.Ticks(300, 30);
                EXPECT_LE(ticks.size(), 151u) << from << " to " << to;
                // A fraction may miss the range 0 to 1 by 0.001 at most, which leaves room for
                // rounding.
                for (const auto& tick : ticks)
                    ASSERT_NEAR(axis.FractionOf(tick.value), 0.5, 0.501) << from << " to " << to;
            }
        }
    }
}

} // namespace
