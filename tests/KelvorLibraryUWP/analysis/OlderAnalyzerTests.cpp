/*
 * Tests the Analyzer class with its Target objects and the experiment's groups, using constant
 * signals whose areas are simple multiples of 60. The work runs in a fixed order: targets are
 * resolved to chromatograms, isotope effects are found between targets, the effects are subtracted
 * and the areas are calculated from what is left. A target keeps parallel lists of files,
 * chromatograms and areas, so an index must mean the same file in all three.
 */
#include "KelvorLibraryUWP/analysis/Analyzer.h"

#include "KelvorLibraryUWP/formula/Constants.h"
#include "platform/core/Culture.h"
#include "tests/support/Builders.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

/// A constant signal for one minute, so that its area is 60 times its level.
Chromatogram Flat(double q1, double level, double start = 0)
{
    return {MakeTransition(q1), MakeTrace({start, start + 1}, {level, level})};
}

std::shared_ptr<Target> MakeTarget(const std::string& name, double q1)
{
    return std::make_shared<Target>(name, MakeTransition(q1), 0, 1);
}

/// A compound that loses 40 carbon atoms, so that its isotope ratios are binomial terms.
std::shared_ptr<Target> MakeSource(double q1)
{
    const auto target = MakeTarget("source", q1);
    target->set_Formula("C45");
    target->set_MS2Formula("C5");
    target->set_MS2FormulaType(Formula::MS2FormulaType::ConstantProduct);
    return target;
}

// Relative to the molecule without heavy carbon, one of 40 atoms can be heavy in 40 ways and two
// in 40 * 39 / 2 = 780 ways, each heavy atom adding one factor of the ratio.
const double plusOne = 40 * Formula::Constants::ratio13C;
const double plusTwo = 40 * 39 / 2 * Formula::Constants::ratio13C * Formula::Constants::ratio13C;

// Each call builds on the one before it. Areas come last because they are integrated from the
// intensities that deisotoping changes.
void Deisotope(Analyzer& analyzer)
{
    analyzer.ResolveAllTargets();
    analyzer.ResolveAllIsotopeEffects();
    analyzer.DeisotopeAllTargets();
    analyzer.CalculateAllAreas();
}

TEST(OlderAnalyzer, TabulatesRawAreasOfUnsortedFilesOnTheirOwnTimeAxis)
{
    // Target A takes the chromatogram at 100.1, listed first, and not the exact one at 100: its
    // area is 60 * 1 instead of 60 * 9. Those at 800 and 900 have no target and stay out of the
    // total.
    const auto first = MakeDataFile("S1", {Flat(300, 3), Flat(900, 9), Flat(800, 9), Flat(100.1, 1), Flat(100, 9)});
    // In corrected time the signal would start at 0.4 and the window from 0 to 1 would miss part
    // of it. The full area of 180 for B shows that the file's own times are used.
    first->RefineRetentionTimeAnchor(0.5, 0.9);
    const auto withoutCE = std::make_shared<Target>("C", Transition(400, 50), 0, 1);
    // The negative level gives an area of -120. It is printed as NA, yet it enters the total: 60 +
    // 180 - 120 = 120. That is why the fraction of B is 180 / 120, above one million ppm.
    first->AddKelvor(std::make_shared<SingleTrace>(withoutCE->Transition(), MakeTrace({0, 1}, {-2, -2})));

    Analyzer analyzer;
    analyzer.AddDataFile(first);
    analyzer.AddTarget({withoutCE, MakeTarget("B", 300), MakeTarget("absent", 200), MakeTarget("A", 100)});
    analyzer.AddDataFile(MakeDataFile("S2", {Flat(300, 0.125)}));
    analyzer.ResolveAllTargets();
    analyzer.CalculateAllAreas();
    // A second calculation must replace the totals and not add to them.
    analyzer.CalculateAllAreas();

    const Platform::ScopedCulture german("de_DE");
    // Rows follow Q1 and not the order of adding. A target found in no file has no rows, while one
    // missing from a single file gets an area of 0 there.
    EXPECT_EQ(analyzer.ResultText(), "IsDeisotoped\tSample\tMetabolite\tQ1\tQ3\tCE\tArea\tTotalArea\tFraction(ppm)\r\n"
                                     "NotDeisotoped\tS1\tA\t100\t184,1\t25\t60\t120\t500000\r\n"
                                     "NotDeisotoped\tS2\tA\t100\t184,1\t25\t0\t7,5\t0\r\n"
                                     "NotDeisotoped\tS1\tB\t300\t184,1\t25\t180\t120\t1500000\r\n"
                                     "NotDeisotoped\tS2\tB\t300\t184,1\t25\t7,5\t7,5\t1000000\r\n"
                                     "NotDeisotoped\tS1\tC\t400\t50\tn.a.\tNA\t120\tNA\r\n"
                                     "NotDeisotoped\tS2\tC\t400\t50\tn.a.\t0\t7,5\t0\r\n");
}

TEST(OlderAnalyzer, DeisotopingRecoversTheTrueSignalsAndRewindingTheMeasuredOnes)
{
    const double a = 1000, b = 200, c = 50;
    // C carries the second isotope of the source at 100 and the first isotope of the one at 101.
    // The middle signal must be corrected before it is used: subtracting a share of the measured
    // 101 would take too much from C.
    const double measuredC = c + plusOne * b + plusTwo * a;
    const auto middle = MakeSource(101), heaviest = MakeTarget("C", 102), outOfReach = MakeTarget("D", 112);
    Analyzer analyzer;
    analyzer.AddTarget({outOfReach, heaviest, middle, MakeSource(100)});
    analyzer.AddDataFile(
        MakeDataFile("S", {Flat(100, a), Flat(101, b + plusOne * a), Flat(102, measuredC), Flat(112, 1)}));

    Deisotope(analyzer);
    // The pairs are 100 to 101, 100 to 102 and 101 to 102. The target at 112 is too far away and
    // keeps its 60.
    EXPECT_EQ(analyzer.CountDeisotopingNumbers(), 3);
    EXPECT_NEAR(middle->Areas()[0], 60 * b, 1e-6);
    EXPECT_NEAR(heaviest->Areas()[0], 60 * c, 1e-6);
    EXPECT_EQ(outOfReach->Areas()[0], 60);
    EXPECT_THAT(analyzer.ResultText(), testing::HasSubstr("\r\nDeisotoped\tS\t"));

    analyzer.RewindToOriginal();
    EXPECT_FALSE(analyzer.IsDeisotoped() || analyzer.AreasAreCalculated());
    analyzer.CalculateAllAreas();
    EXPECT_NEAR(heaviest->Areas()[0], 60 * measuredC, 1e-6);

    // Only the pair from 101 to 102 goes. The middle target is no longer a source but is still
    // corrected for the one at 100.
    middle->set_IsUsedForDeisotoping(false);
    analyzer.ResolveAllIsotopeEffects();
    EXPECT_EQ(analyzer.CountDeisotopingNumbers(), 2);
}

TEST(OlderAnalyzer, IntensitiesStayWhereThereIsNothingToSubtract)
{
    const auto heavier = MakeTarget("B", 101);
    Analyzer analyzer;
    analyzer.AddTarget({MakeSource(100), heavier});
    // In turn, the source elutes at 5 to 6 minutes and not at 0 to 1, has no chromatogram, has one
    // without points, or is the only one present. The level of 2 must stay untouched, giving 120,
    // and the missing chromatogram gives 0.
    analyzer.AddDataFile({MakeDataFile("no overlap", {Flat(100, 1000, 5), Flat(101, 2)}),
                          MakeDataFile("no source", {Flat(101, 2)}),
                          MakeDataFile("empty source", {{MakeTransition(100), TraceData()}, Flat(101, 2)}),
                          MakeDataFile("only source", {Flat(100, 2)})});
    Deisotope(analyzer);
    EXPECT_THAT(heavier->Areas(), ElementsAre(120, 120, 120, 0));
}

TEST(OlderAnalyzer, SharedChromatogramsAndRepeatedFilesGiveOneDefiniteResult)
{
    const auto file = MakeDataFile("S", {Flat(100, 1000), Flat(101, 5000)});
    const auto isomer = MakeTarget("B", 101);
    Analyzer analyzer;
    analyzer.AddTarget({MakeSource(100), isomer, MakeTarget("C", 101)});
    // The same file fills 50 entries, yet its intensities may be corrected only once per pair of
    // targets, not once per entry.
    analyzer.AddDataFile(Analyzer::DataFileList(50, file));
    Deisotope(analyzer);

    // B and C share the chromatogram at 101, so the source's isotope share comes off it once for
    // each of them. Both areas enter the file's total, but the repeated entries do not.
    const double area = 60 * (5000 - 2 * plusOne * 1000);
    EXPECT_THAT(isomer->Areas(), Each(DoubleNear(area, 1e-6)));
    EXPECT_NEAR(file->TotalArea(), 60 * 1000 + 2 * area, 1e-6);
}

TEST(OlderAnalyzer, ChangesClearTheFlagsAndKeepATargetsListsInStep)
{
    const auto twice = MakeDataFile("twice", {Flat(100, 1)}), once = MakeDataFile("once", {Flat(100, 2)});
    const auto target = MakeTarget("A", 100);
    Analyzer analyzer;
    analyzer.AddTarget(target);
    analyzer.AddDataFile({twice, once, twice});
    Deisotope(analyzer);
    EXPECT_TRUE(analyzer.TargetsAreResolved() && analyzer.AreasAreCalculated() && analyzer.IsDeisotoped());

    // Both entries of the file go, found by equality with a different object. The file,
    // chromatogram and area at every index must still belong together.
    EXPECT_EQ(target->RemoveDataFile(*MakeDataFile("twice", {})), 2);
    EXPECT_THAT(target->DataFiles(), ElementsAre(once));
    EXPECT_THAT(target->Kelvor(), ElementsAre(once->Kelvor()[0]));
    EXPECT_THAT(target->Areas(), ElementsAre(120));
    EXPECT_THROW(target->CalculateAreaForSampleIndex(1), Platform::LookupError);

    // Clearing sets the areas to zero but keeps one per file, and leaves the file's own total
    // alone.
    analyzer.ClearAllAreas();
    EXPECT_THAT(target->Areas(), ElementsAre(0));
    EXPECT_EQ(once->TotalArea(), 120);

    analyzer.ClearDataFiles();
    EXPECT_FALSE(analyzer.TargetsAreResolved() || analyzer.AreasAreCalculated() || analyzer.IsDeisotoped());
    EXPECT_TRUE(target->DataFiles().empty() && target->Kelvor().empty() && target->Areas().empty());
}

TEST(OlderTarget, SchedulingMovesOnlyTheIntegrationWindow)
{
    Target target("A", MakeTransition(100), 3, 5);
    // In this class IntegrationTimeWindow is a width, not a pair of bounds, hence the 2 and later
    // the 4.
    const auto times = [&] {
        return std::vector{target.IntegrationStartTime(),  target.IntegrationEndTime(),   target.RetentionTime(),
                           target.IntegrationTimeWindow(), target.AcquisitionStartTime(), target.AcquisitionEndTime()};
    };
    target.SetSchedule(-1, 2);
    target.SetSchedule(5, 0);
    EXPECT_THAT(times(), ElementsAre(3, 5, 4, 2, 3, 5));
    // The window from -1 to 3 slides to 0 to 4 to keep its width, while the retention time stays
    // at 1.
    target.SetSchedule(1, 4);
    EXPECT_THAT(times(), ElementsAre(0, 4, 1, 4, 3, 5));
}

TEST(Experiment, GroupsAreUniqueByNameAndTheirFilesByEquality)
{
    Experiment experiment;
    EXPECT_TRUE(experiment.AddGroup("Control"));
    EXPECT_TRUE(experiment.AddGroup("control"));
    EXPECT_FALSE(experiment.AddGroup("Control"));

    const auto group = experiment.Groups()[0];
    EXPECT_TRUE(group->AddDataFile(MakeDataFile("S", {})));
    EXPECT_FALSE(group->AddDataFile(MakeDataFile("S", {})));
    EXPECT_TRUE(group->RemoveDataFile(*MakeDataFile("S", {})));
    EXPECT_FALSE(group->RemoveDataFile(*MakeDataFile("S", {})));

    // A group is removed by identity, so a new one of the same name does not match, unlike the
    // data files above.
    EXPECT_FALSE(experiment.RemoveGroup(std::make_shared<ExperimentalGroup>("Control")));
    EXPECT_TRUE(experiment.RemoveGroup(group));
    EXPECT_EQ(experiment.Groups().size(), 1u);
}

} // namespace
