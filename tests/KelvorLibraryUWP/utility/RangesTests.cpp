/*
 * Checks that time ranges are joined, widened and bridged as expected, with sorted, disjoint
 * results.
 */
#include "KelvorLibraryUWP/utility/Ranges.h"

#include "tests/support/Builders.h"

#include <gtest/gtest.h>

using namespace Kelvor::Utility::Ranges;
using List = std::vector<Kelvor::TimeRange>;

TEST(Ranges, MergeJoinsWhatOverlapsOrTouches)
{
    EXPECT_EQ(Merge({{3, 4}, {1, 2}, {2, 2.5}, {5, 8}, {6, 7}}), (List{{1, 2.5}, {3, 4}, {5, 8}}));
    EXPECT_EQ(Merge({}), List());
}

TEST(Ranges, NarrowRangesWidenAboutTheirMiddleButNotToBeforeZero)
{
    // The first range would become -0.35 to 0.65 and is shifted to start at 0; the second becomes
    // 3.75 to 4.75 and so meets the third.
    EXPECT_EQ(MinWidthUpdate({{0.1, 0.2}, {4, 4.5}, {4.7, 7}}, 1), (List{{0, 1}, {3.75, 7}}));
}

TEST(Ranges, GapsAreMeasuredAfterMergingAndWidening)
{
    EXPECT_EQ(FillGap({{1, 2}, {2.5, 3}}, 0.5, 0), (List{{1, 3}}));
    EXPECT_EQ(FillGap({{1, 2}, {2.5, 3}}, 0.3, 0), (List{{1, 2}, {2.5, 3}}));
    // Merging first gives {1, 2}, already wide enough; {2.5, 3} widens to {2.25, 3.25}, and the
    // gap of 0.25 is filled.
    EXPECT_EQ(FillGap({{1, 1.5}, {1.5, 2}, {2.5, 3}}, 0.3, 1), (List{{1, 3.25}}));
}
