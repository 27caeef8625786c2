/*
 * Looks up known compounds for a measured transition in a list held in memory. The list has to be
 * set before a search can find anything, and the flag decides whether the collision energy must
 * match too.
 */
#include "KelvorLibraryUWP/io/MrmDataBaseHelper.h"

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "tests/support/Await.h"

#include <gtest/gtest.h>

namespace {

using namespace Kelvor;

std::shared_ptr<IntegrationTarget> Compound(double q1, double ce)
{
    return std::make_shared<IntegrationTarget>("", Transition(q1, 184.1, ce), 0, 1, IntegrationTargetType::Reference);
}

TEST(MrmDataBaseHelper, FindsTheCompoundsWithinTheDefaultTolerance)
{
    const Transition wanted(760.6, 184.1, 25);
    MrmDataBaseHelper helper;
    EXPECT_FALSE(helper.PerformSearch(wanted, true));

    // Off by 0.1 in mass and 1 in energy still matches, off by 0.3 in mass does not, and an energy
    // of 40 against 25 matters only with the flag set.
    const auto close = Compound(760.7, 26), otherEnergy = Compound(760.6, 40);
    helper.SetStaticDataSource(ItemList{close, Compound(760.9, 25), otherEnergy});
    EXPECT_EQ(Testing::Await(helper.SearchCompoundForTransition(wanted, true)), ItemList{close});
    EXPECT_EQ(Testing::Await(helper.SearchCompoundForTransition(wanted, false)), (ItemList{close, otherEnergy}));
}

} // namespace
