/*
 * Checks that negative and NAN tolerances are stored as 0, and that the text takes its decimal
 * separator from the current culture.
 */
#include "KelvorLibraryUWP/model/TransitionTolerance.h"

#include "platform/core/Culture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Kelvor;

TEST(TransitionTolerance, StoresWhatIsNotPositiveAsZeroAndPrintsInTheCurrentCulture)
{
    EXPECT_EQ(TransitionTolerance().ToleranceString(), "Q1±0.2, Q3±0.2, CE±1.0");

    const Platform::ScopedCulture german("de_DE");
    EXPECT_EQ(TransitionTolerance(-0.5, 0.25, NAN).ToleranceString(), "Q1±0, Q3±0,25, CE±0,0");
}
