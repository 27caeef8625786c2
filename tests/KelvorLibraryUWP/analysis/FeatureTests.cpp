/*
 * Checks how targets are proposed from signals, by peak detection in one chromatogram or a
 * channel's average and by runs above a threshold, and how derivative and averaged data files are
 * calculated. Each test starts with a fresh Study, opens small made-up files in its analyzer and
 * compares the resulting names, windows or intensities with values that can be worked out by hand.
 * Several tests give a file a retention time anchor first, because targets and averages belong to
 * the corrected time that all files share.
 */
#include "platform/core/Culture.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using Regions = std::vector<TimeRange>;

/// At 0, 1, 2 ... minutes.
TraceData EachMinute(std::vector<double> intensities)
{
    std::vector<double> times(intensities.size());
    std::iota(times.begin(), times.end(), 0);
    return MakeTrace(times, std::move(intensities));
}

struct Features : testing::Test, Study {
    std::vector<std::string> TargetNames() const
    {
        std::vector<std::string> names;
        for (const Item& target : *analyzer.Targets())
            names.push_back(target->CompoundName());
        return names;
    }

    // Target names contain formatted numbers, so a decimal comma from the machine's own culture
    // would break the comparisons with texts such as "2.235-4.235".
    Platform::ScopedCulture english{"en_US"};
};

TEST_F(Features, EachRiseAndFallBecomesATargetInCorrectedTime)
{
    const File dataFile = Open("A", {{MakeTransition(700), EachMinute({0, 0, 0, 8, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5, 9})},
                                     {MakeTransition(800), EachMinute({3, 3, 3, 3})}});
    // The anchor moves the file by 0.23456 minutes. The peak of 8 at minute 3 spans 2 to 4 and so
    // becomes 2.235 to 4.235 after rounding; the peak of 4 at minute 8 gives 7.235 to 9.235. The
    // final rise to 9 never falls again and gives no target.
    dataFile->RefineRetentionTimeAnchor(1, 1.23456);
    EXPECT_EQ(analyzer.FindFeaturesAndAddTargets(*dataFile->Kelvor()[0]), 2);
    // The same chromatogram proposes the same targets again, and those already present are neither
    // added nor counted.
    EXPECT_EQ(analyzer.FindFeaturesAndAddTargets(*dataFile->Kelvor()[0]), 0);
    EXPECT_THAT(TargetNames(), ElementsAre("(+)700>184.1@25V_2.235-4.235", "(+)700>184.1@25V_7.235-9.235"));
    EXPECT_EQ(*analyzer.Targets()->Items()[0]->IntegrationTimeWindow(), TimeWindow(2.235, 4.235));
    // A signal without any rise gives no list at all, not an empty one.
    EXPECT_EQ(dataFile->Kelvor()[1]->FindTargetableRegions(&analyzer), std::nullopt);
}

TEST_F(Features, AChannelProposesThePeaksOfItsAverage)
{
    // Neither file has both peaks, so finding two targets shows that the channel looks at all of
    // its files together.
    Open("A", {{MakeTransition(700), MakePeaks({{.time = 3}})}});
    Open("B", {{MakeTransition(700), MakePeaks({{.time = 7}})}});
    const ItemList targets = Channel(700)->FindTargetableRegions().value();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1]->CompoundName(), "ID:1 (+)700>184.1@25V");
    EXPECT_NEAR(targets[1]->IntegrationTimeWindow()->center(), 7, 0.02);
    EXPECT_NEAR(targets[1]->IntegrationTimeWindow()->width(), 0.8, 0.1);
}

TEST_F(Features, RunsAboveAThresholdAreWidenedUnlessTheDataEndInThem)
{
    // A sample equal to the threshold counts as above it, and a run reaches one sample beyond
    // itself on each side: samples 4 and 5 give 3 to 6. Factor 3 stretches that width of 3 to 9
    // around the centre 4.5, hence 0 to 9. Widened runs that overlap become one region within the
    // data. A run still open at the last sample keeps its plain start and ends there, one that
    // starts at the first sample gives nothing, and a NaN does not end a run.
    const struct {
        std::vector<double> intensities;
        double widthFactor;
        Regions regions;
    } cases[] = {{{0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0}, 1, {{3, 6}}},
                 {{0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0}, 3, {{0, 9}}},
                 {{0, 5, 0, 0, 5, 0}, 3, {{0, 5}}},
                 {{0, 0, 0, 5, 5}, 3, {{2, 4}}},
                 {{5, 0, 0}, 3, {}},
                 {{0, 5, std::nan(""), 0, 0}, 1, {{0, 3}}},
                 {{5}, 1, {}},
                 {{}, 1, {}}};
    // The pointer difference prints the index of the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(EachMinute(c.intensities).FindRegionsAboveIntensityThreshold(5, c.widthFactor), c.regions)
            << &c - cases;
}

TEST_F(Features, ThresholdTargetsJoinTheRunsOfAllFilesInCorrectedTime)
{
    // A has runs from 0 to 2 and from 7 to 9. The run of B, 3 to 5, moves by -0.5 to 2.5 to 4.5,
    // and the gap of 0.5 to A's first run is bridged, giving 0 to 4.5. C has no chromatogram and
    // changes nothing.
    Open("A", {{MakeTransition(700), EachMinute({0, 9, 0, 0, 0, 0, 0, 0, 9, 0})}});
    Open("B", {{MakeTransition(700), EachMinute({0, 0, 0, 0, 9, 0})}})->RefineRetentionTimeAnchor(3, 2.5);
    Open("C", {});
    LoadLibrary({MakeCompound("PC", MakeTransition(700))});
    analyzer.AddTargetsAboveIntensityThreshold(5, 1, 0.6, 1);
    EXPECT_THAT(TargetNames(), ElementsAre("PC(0-4.5)", "PC(7-9)"));
}

TEST_F(Features, TheDerivativeSumsBothDifferenceQuotients)
{
    const File dataFile =
        Open("X", {{MakeTransition(700), EachMinute({0, 1, 4, 9})}, {MakeTransition(800), EachMinute({7})}});
    // At minute 1 the quotients on both sides are 1 and 3, at minute 2 they are 3 and 5, so the
    // sums are 4 and 8. The end points repeat their neighbours.
    EXPECT_THAT(IntegrationTarget::GetDifferentiatedChrom(*dataFile->Kelvor()[0], 1)->OriginalIntensity(),
                ElementsAre(4, 4, 8, 8));
    // The 2 does not ask for a second derivative here; that would be 4 throughout, as in the
    // derived file below.
    EXPECT_THAT(IntegrationTarget::GetDifferentiatedChrom(*dataFile->Kelvor()[0], 2)->Intensity(),
                ElementsAre(8, 8, 5, 5));

    // This 2 is the order of the derivative, and the list holds the first and the second.
    // Differentiating 4, 4, 8, 8 once more gives 0 + 4 and 4 + 0.
    const DataFileList derivatives = analyzer.GetDifferentiatedDataFile(*dataFile, 2);
    ASSERT_EQ(derivatives.size(), 2u);
    EXPECT_EQ(derivatives[1]->SampleName(), "X_Dif(2)");
    EXPECT_EQ(derivatives[1]->FileName(), "X.kvd_Dif(2)");
    EXPECT_THAT(derivatives[1]->Kelvor()[0]->Intensity(), ElementsAre(4, 4, 4, 4));
    EXPECT_EQ(derivatives[1]->Kelvor()[1]->Owner(), derivatives[1].get());
}

TEST_F(Features, TheAverageOfAlignedSamplesHasTheirMeanAreaAtTheCommonTime)
{
    Open("A", {{MakeTransition(700), MakePeaks({{.time = 5, .height = 100}})}});
    // The anchor moves this peak from 5.5 to 5, onto that of A. The mean height is then 200, and
    // each half of the symmetric peak has the area of a whole one of height 100. The single point
    // of C does not count as a third sample, which would lower the mean.
    Open("B", {{MakeTransition(700), MakePeaks({{.time = 5.5, .height = 300}})}})->RefineRetentionTimeAnchor(2.5, 2);
    Open("C", {{MakeTransition(700), EachMinute({9})}, {MakeTransition(800), EachMinute({})}});

    const File averaged = analyzer.GetAveragedDataFile();
    EXPECT_EQ(averaged->SampleName(), "Averaged");
    const SingleTrace& mean = *averaged->Kelvor().at(0);
    EXPECT_NEAR(mean.Time()[1], 0.02, 1e-9);
    EXPECT_NEAR(mean.Integrate(4, 5).area, Peak{.height = 100}.Area(), 1e-3);
    EXPECT_NEAR(mean.Integrate(5, 6).area, Peak{.height = 100}.Area(), 1e-3);
    // The current intensities are smoothed, which lowers the top, while the unsmoothed ones remain
    // available.
    EXPECT_LT(std::ranges::max(mean.Intensity()), std::ranges::max(mean.OriginalIntensity()));
    EXPECT_TRUE(averaged->Kelvor().at(1)->IsEmpty());
}

TEST_F(Features, AnAbsurdAveragingGridIsAnError)
{
    for (const double last : {20001.0, std::numeric_limits<double>::infinity()}) {
        const File dataFile = Open("A", {{MakeTransition(700), MakeTrace({0, 0.001, last}, {1, 1, 1})}});
        EXPECT_THROW(analyzer.GetAveragedDataFile(), Platform::InvalidOperationError);
        // Left open, the file with the finite time would make the second round throw whatever the
        // infinite one did.
        analyzer.RemoveDataFile(dataFile);
    }
}

} // namespace
