/*
 * Checks that the deviation divides by the count: squares summing to 32 over 8 values give 2.
 */
#include "KelvorLibraryUWP/utility/Stats.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

using Kelvor::Utility::Stats::Stdev;

TEST(Stats, StdevIsThatOfThePopulation)
{
    EXPECT_EQ(Stdev(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}), 2);
    EXPECT_EQ(Stdev(std::vector<double>()), 0);
    EXPECT_THROW(Stdev(std::nullopt), Platform::ArgumentNullError);
}
