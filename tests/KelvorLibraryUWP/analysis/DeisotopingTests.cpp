/*
 * Checks how the isotope signal of lighter transitions is estimated, paired and subtracted from
 * heavier ones, and how it is put back. Library compounds supply the carbon counts, from which a
 * ratio follows for each pair of transitions; pairing records these ratios on the heavier channel,
 * and switching deisotoping on subtracts the scaled traces. Switching it off must restore the
 * previous intensities exactly, also when partners, flags or files have changed in between. The
 * expected ratios come from counting the ways to place 13C atoms among the lost carbons.
 */
#include "KelvorLibraryUWP/formula/Constants.h"
#include "tests/support/Recalculation.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto anyStrategy = DeisotopeStrategy::Defensive;
constexpr double r = Formula::Constants::ratio13C;

// A compound of 45 carbons that keeps 5 in its product ion shows the isotopes of the 40 that it loses.
constexpr double plusOne = 40 * r;
// Two heavy atoms can sit in 40 × 39 / 2 = 780 pairs of positions.
constexpr double plusTwo = 780 * r * r;
// Four can sit in 40 × 39 × 38 × 37 / 24 = 91390 ways.
constexpr double plusFour = 91390 * r * r * r * r;

// The product ion keeps 5 carbons whatever the count, so the first isotope ratio is (count − 5) ×
// r: 25 carbons give 20r and 65 give 60r.
Item Carbons(double q1, int count = 45)
{
    return MakeCompound("C" + std::to_string(count), MakeTransition(q1), "C" + std::to_string(count), "C5");
}

Chromatogram Signal(double q1, std::vector<double> intensities)
{
    return {MakeTransition(q1), MakeTrace({0, 1, 2}, std::move(intensities))};
}

struct Deisotoping : testing::Test, Study {};

TEST_F(Deisotoping, RecoversASmallPeakUnderItsNeighboursIsotopes)
{
    // The peaks overlap at 5 and 5.1 minutes. The heaviest trace holds isotopes of both lighter
    // ones, and the middle one hides a small peak of its own under those of the big one.
    const Peak big{.time = 5, .height = 100000}, small{.time = 5.1, .height = 2000};
    const auto share = [](Peak peak, double ratio) { return Peak{peak.time, peak.height * ratio, peak.sigma}; };
    const File dataFile =
        Open("A", {{MakeTransition(764.6), MakePeaks({share(big, plusFour), share(small, plusTwo), small})},
                   {MakeTransition(762.6), MakePeaks({share(big, plusTwo), small})},
                   {MakeTransition(760.6), MakePeaks({big})}});
    LoadLibrary({Carbons(760.6), Carbons(762.6)});
    const Item middle = AddTarget("middle", 762.6), heaviest = AddTarget("heaviest", 764.6);
    const double overlapped = ResultOf(middle, dataFile).Area;
    EXPECT_GT(overlapped, 5 * small.Area());

    // The second round shows that switching off leaves no trace: the overlapped area returns
    // exactly and the next run recovers the same peaks.
    for (int round = 0; round < 2; ++round) {
        SwitchDeisotoping(true);
        EXPECT_NEAR(ResultOf(middle, dataFile).Area, small.Area(), 1e-6);
        EXPECT_NEAR(ResultOf(heaviest, dataFile).Area, small.Area(), 1e-6);
        EXPECT_NEAR(ResultOf(Channel(760.6), dataFile).Area, big.Area(), 1e-4);
        EXPECT_EQ(Discrepancy(analyzer), "");
        SwitchDeisotoping(false);
        EXPECT_EQ(ResultOf(middle, dataFile).Area, overlapped);
    }
}

TEST_F(Deisotoping, IsotopesReachOnlyWholeDaltonsAboveAtTheSameEnergyAndPolarity)
{
    const auto positive = [](double q1, double q3, double ce = 25) {
        return Transition(q1, q3, ce, Polarity::Positive);
    };
    // A product at the same mass means that the extra neutron was lost, with 40 places for it; one
    // dalton more means that it was kept, with 5. The third case is off by 0.1 in each value and
    // still counts. The zeros cover equal mass, masses that are not whole daltons apart, a product
    // that is lighter or gains more than the precursor, too great a distance, another energy and
    // another polarity.
    const std::pair<Transition, double> cases[] = {{positive(701, 184.1), plusOne},
                                                   {positive(701, 185.1), 5 * r},
                                                   {positive(702.1, 184, 25.1), plusTwo},
                                                   {positive(700, 184.1), 0},
                                                   {positive(702.3, 184.1), 0},
                                                   {positive(702, 184.4), 0},
                                                   {positive(702, 183.1), 0},
                                                   {positive(701, 186.1), 0},
                                                   {positive(711, 184.1), 0},
                                                   {positive(702, 184.1, 25.3), 0},
                                                   {Transition(702, 184.1, 25, Polarity::Negative), 0}};
    const Item compound = Carbons(700);
    Open("A", {Signal(700, {1, 1, 1})});
    LoadLibrary({compound});
    for (const auto& [transition, ratio] : cases) {
        const Item heavier = MakeItem("heavier", transition);
        EXPECT_DOUBLE_EQ(compound->IsotopeEffectToTarget(*heavier), ratio) << transition.TransitionString();
        // The channel has no formula of its own and takes the estimate from the library compound.
        EXPECT_DOUBLE_EQ(Channel(700)->IsotopeEffectToTarget(*heavier), ratio) << transition.TransitionString();
    }

    // The flag works for each item separately: the compound itself no longer contributes, while
    // the channel still gives an estimate.
    compound->set_IsUsedForDeisotoping(false);
    EXPECT_EQ(compound->IsotopeEffectToTarget(*MakeItem("heavier", cases[0].first)), 0);
    EXPECT_GT(Channel(700)->IsotopeEffectToTarget(*MakeItem("heavier", cases[0].first)), 0);
}

TEST_F(Deisotoping, PairingRecordsTheLargestEstimateOfThePresentItems)
{
    Open("A", {Signal(700, {1, 1, 1}), Signal(701, {1, 1, 1})});
    const auto recordedRatio = [&] {
        EXPECT_EQ(analyzer.ResolveAllIsotopeEffects2(anyStrategy), "");
        const auto& groups = Channel(701)->DeisotopedByTargets();
        // No group at all means that no partner was recorded, which is reported here as 0.
        return groups.empty() ? 0 : groups.at(0).At(Channel(700).get());
    };
    EXPECT_EQ(recordedRatio(), 0);
    LoadLibrary({Carbons(700, 25)});
    EXPECT_DOUBLE_EQ(recordedRatio(), 20 * r);
    // The library grows with each load, so compounds losing 20, 40 and 30 carbons are now present
    // and the largest, 40, is recorded.
    LoadLibrary({Carbons(700.1, 45), Carbons(700, 35)});
    EXPECT_DOUBLE_EQ(recordedRatio(), 40 * r);
    // Asked directly with this strategy, the channel gives the smallest estimate instead, from the
    // compound with 25 carbons.
    EXPECT_DOUBLE_EQ(
        Channel(700)->IsotopeEffectToTargetUsingRelatedTargetsInfo(*Channel(701), DeisotopeStrategy::Defensive),
        20 * r);
    // A partner with ratio 0 is refused and leaves no record.
    EXPECT_FALSE(Channel(701)->AddDeisotopedByTarget(*Channel(700), anyStrategy, 0, 0));

    const Item target = Carbons(700, 65);
    // AddTarget takes only items of the target type, so the compound has to change its type first.
    target->set_TargetType(IntegrationTargetType::Target);
    analyzer.AddTarget(target);
    EXPECT_DOUBLE_EQ(recordedRatio(), 60 * r);
    analyzer.RemoveTarget(target);
    // The record is worked out anew each time, so it falls back once the larger estimate is gone.
    EXPECT_DOUBLE_EQ(recordedRatio(), 40 * r);
    EXPECT_EQ(analyzer.CountDeisotopingNumbers(), 0);
}

TEST_F(Deisotoping, WithinAGroupTheStrongestSubtractionCountsInEachTimeSlice)
{
    // The last chromatogram has a single point and must be passed over: half of 999 would wipe out
    // the middle value.
    const File dataFile = Open("A", {Signal(700, {10, 40, 400}),
                                     Signal(700.1, {30, 20, 0}),
                                     Signal(702, {100, 100, 100}),
                                     {MakeTransition(700), MakeTrace({1}, {999})}});
    const PartnerGroup group = {{Channel(700).get(), 0.5}, {Channel(700.1).get(), 1}};
    const Samples& cleaned = dataFile->Kelvor()[2]->Intensity();
    Channel(702)->DeisotopeForTargetGroup(group, anyStrategy);
    // The partners' shares are 5, 20, 200 and 30, 20, 0. Only the larger counts in each slice, so
    // 30, 20 and 200 come off 100, and the last result stops at 0 instead of going negative.
    EXPECT_THAT(cleaned, ElementsAre(70, 80, 0));

    analyzer.RemoveDeisotopingResultsForAllTargets();
    // Each partner now counts only within its own acquisition time: the first at 0 and the second
    // from 0.5 on. The shares become 5, 20 and 0.
    Channel(700)->AcquisitionTimeWindow()->Set(0, 0.5);
    Channel(700.1)->AcquisitionTimeWindow()->Set(0.5, 9);
    Channel(702)->DeisotopeForTargetGroup(group, anyStrategy);
    EXPECT_THAT(cleaned, ElementsAre(95, 80, 100));
}

TEST_F(Deisotoping, UndoReachesChannelsWhosePartnerIsGoneAndFilesThatWereClosed)
{
    const File both = Open("both", {Signal(700, {9, 9, 9}), Signal(701, {9, 9, 9})});
    const File heavyOnly = Open("heavy only", {Signal(701, {9, 9, 9})});
    LoadLibrary({Carbons(700)});
    SwitchDeisotoping(true);
    EXPECT_LT(both->Kelvor()[1]->Intensity()[0], 9);
    // This file has no trace of the lighter partner, so there is nothing to subtract.
    EXPECT_EQ(heavyOnly->Kelvor()[0]->Intensity()[0], 9);

    // Pairing again with the partner turned off drops the pair while its signal is still
    // subtracted. Undo must not depend on the recorded pairs, or the trace would stay changed.
    Channel(700)->set_IsUsedForDeisotoping(false);
    analyzer.ResolveAllIsotopeEffects(anyStrategy);
    SwitchDeisotoping(false);
    EXPECT_TRUE(both->Kelvor()[1]->Intensity().IsSameAs(both->Kelvor()[1]->OriginalIntensity()));

    Channel(700)->set_IsUsedForDeisotoping(true);
    SwitchDeisotoping(true);
    // The file is closed while deisotoped. It held the only data at 700, so that channel goes and
    // the record on 701 must go with it, and the closed file gets its intensities back.
    analyzer.RemoveDataFile(both);
    EXPECT_THAT(Channel(701)->DeisotopedByTargets(), IsEmpty());
    EXPECT_EQ(both->Kelvor()[1]->Intensity()[0], 9);
}

TEST_F(Deisotoping, UndoLeavesAnAveragedFileSmoothed)
{
    Open("A", {{MakeTransition(700), MakePeaks({{}})}, {MakeTransition(701), MakePeaks({{}})}});
    LoadLibrary({Carbons(700)});
    const File averaged = analyzer.GetAveragedDataFile();
    analyzer.AddDataFile(averaged);
    // The height is taken from the averaged file before any subtraction. Undo must return exactly
    // to this state and not to values from before the smoothing.
    const double height = ResultOf(Channel(701), averaged).Height;
    SwitchDeisotoping(true);
    SwitchDeisotoping(false);
    EXPECT_EQ(ResultOf(Channel(701), averaged).Height, height);
}

} // namespace
