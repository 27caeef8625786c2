/*
 * Tests the path from a peak to an amount: area, ratio to an internal standard, calibration curve
 * and reference shape. Files are injected with known peak heights, and since the peaks within a
 * test share one width, area ratios are plain height ratios. Targets, standards, windows, levels
 * and open files are then changed in varying order, and dependent results must follow without
 * being asked to. After each test the whole analysis is compared with a recalculation, which also
 * catches stale values the test did not look at.
 */
#include "tests/support/NotificationLog.h"
#include "tests/support/Recalculation.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;

constexpr auto areasChanged = "AreasOfRegionOfInterests";

struct Quantitation : testing::Test, Study {
    /// The analyte is on 700. On 800, one standard elutes at 5 minutes and another, four times as high, at 8.
    File Inject(const std::string& name, double analyte, double standard, double level = 0)
    {
        return Open(name,
                    {{MakeTransition(700), MakePeaks({{.height = analyte}})},
                     {MakeTransition(800), MakePeaks({{.height = standard}, {.time = 8, .height = 4 * standard}})}},
                    level > 0 ? DataFileType::Standard : DataFileType::Unknown, level);
    }

    static double Ratio(const Item& target, const File& dataFile)
    {
        // A missing ratio throws here and so fails the test, instead of passing as some number.
        return ResultOf(target, dataFile).NormalizedArea().value();
    }

    void TearDown() override { EXPECT_EQ(Discrepancy(analyzer), ""); }
};

TEST_F(Quantitation, AGaussianHasItsClosedFormAreaAndShape)
{
    const Peak peak{.time = 5, .height = 1000, .sigma = 0.1};
    // The target at 700.1 is measured on the channel at 700, which is the one the record names.
    const Item target = AddTarget("a", 700.1);
    const File dataFile = Open("A", {{MakeTransition(700), MakePeaks({peak}, 50)}});

    const AreaInformations record = ResultOf(target, dataFile);
    EXPECT_NEAR(record.BaselineCorrectedArea, peak.Area(), 1e-6);
    // The window is 2 minutes wide and areas count in seconds, so the baseline of 50 adds 50 *
    // 120.
    EXPECT_NEAR(record.Area, peak.Area() + 50 * 120, 1e-6);
    EXPECT_NEAR(record.Height, 1050, 1e-9);
    EXPECT_EQ(record.Target.lock(), Channel(700));
    EXPECT_EQ(record.NormalizedArea(), std::nullopt);

    // A record tells how things stood when it was made, however late its shape is read.
    dataFile->RefineRetentionTimeAnchor(5, 5.5);
    dataFile->Kelvor()[0]->TraceData().Smooth(51);
    analyzer.CalculateAllAreas();
    const Samples shape = record.Shape.Values().value();
    ASSERT_EQ(shape.size(), 100u);
    // The 100 samples span 2 minutes, 0.02 each. Index 50 is the top at 5 minutes, without the
    // baseline, and index 55 lies 0.1 minutes or one sigma later.
    EXPECT_NEAR(shape[50], 1000, 1e-6);
    EXPECT_NEAR(shape[55], 1000 * std::exp(-0.5), 1e-6);

    // A window without width gives a normalised area of 0, although there is no standard, and no
    // shape.
    target->MoveIntegrationTimeWindow(5, 5);
    EXPECT_EQ(ResultOf(target, dataFile).NormalizedArea(), 0);
    EXPECT_EQ(ResultOf(target, dataFile).Shape.Values(), std::nullopt);
}

TEST_F(Quantitation, MovingBothBoundsAnnouncesTwiceButShowsOnlyTheFinalAreas)
{
    const File dataFile = Inject("A", 100, 100);
    const Item target = AddTarget("s", 800);
    std::vector<double> heights;
    const auto listening =
        target->PropertyChanged.Subscribe([&](auto) { heights.push_back(ResultOf(target, dataFile).Height); });

    target->MoveIntegrationTimeWindow(7, 9);
    target->MoveIntegrationTimeWindow(7, 9);
    // Both announcements find the peak at 8 minutes, 4 * 100 high. Calculating between the two
    // bounds would show other areas to the first listener. The repeated move changes nothing and
    // is silent.
    EXPECT_THAT(heights, ElementsAre(400, 400));

    // A listener that overrules the move is obeyed.
    const auto& window = target->IntegrationTimeWindow();
    // Setting the start from within its own announcement ends, because a value already held is not
    // announced again.
    const auto overruling = window->PropertyChanged.Subscribe([&](auto) { window->set_start(4.95); });
    target->MoveIntegrationTimeWindow(1, 6);
    EXPECT_EQ(*window, TimeWindow(4.95, 6));
}

TEST_F(Quantitation, NormalisedAreasFollowTheStandardAndItsWindow)
{
    const Item analyte = AddTarget("analyte", 700), early = AddTarget("early", 800),
               late = AddTarget("late", 800, 7, 9);
    analyzer.SetNormalizedByTarget(analyte, early);
    const File dataFile = Inject("A", 300, 100);
    EXPECT_NEAR(Ratio(analyte, dataFile), 3, 1e-9);

    NotificationLog log(analyte->PropertyChanged);
    analyzer.SetNormalizedByTarget(analyte, late);
    EXPECT_NEAR(Ratio(analyte, dataFile), 0.75, 1e-9);
    // The window now covers both standards, 100 + 400, so the ratio is 300 / 500.
    late->IntegrationTimeWindow()->set_start(4);
    EXPECT_NEAR(Ratio(analyte, dataFile), 0.6, 1e-9);
    // The early standard is no longer the one in use, so its change must not reach the analyte's
    // listeners.
    early->IntegrationTimeWindow()->set_start(5);
    EXPECT_THAT(log.Take(), ElementsAre(areasChanged, areasChanged));

    // The analyte and the late standard now refer to each other. Ratios divide plain areas, so
    // this does not go round in circles: 500 over the half peak of 150, since the analyte's window
    // starts at its top.
    analyzer.SetNormalizedByTarget(late, analyte);
    analyzer.SetNormalizedByTarget(early, early);
    analyte->IntegrationTimeWindow()->set_start(5);
    EXPECT_NEAR(Ratio(late, dataFile), 500.0 / 150, 1e-9);
    EXPECT_EQ(Ratio(early, dataFile), 1);
}

TEST_F(Quantitation, AStandardThatIsUnmarkedOrRemovedIsNobodysAnyMore)
{
    const File dataFile = Inject("A", 300, 100);
    const Item analyte = AddTarget("analyte", 700), standard = AddTarget("standard", 800);
    NotificationLog log(analyzer.PropertyChanged);
    standard->set_IsInternalStandard(true);
    EXPECT_THAT(log.Take(), ElementsAre("InternalStandards"));
    EXPECT_THAT(analyte->InternalStandardNames(), ElementsAre("standard"));

    analyzer.SetNormalizedByTarget(analyte, standard);
    standard->set_IsInternalStandard(false);
    EXPECT_EQ(analyte->NormalizedByTarget(), nullptr);
    EXPECT_EQ(log.Take().back(), "InternalStandards");

    analyzer.SetNormalizedByTarget(analyte, standard);
    analyzer.RemoveTarget(standard);
    EXPECT_EQ(ResultOf(analyte, dataFile).NormalizedArea(), std::nullopt);
    // A target that has been removed is not accepted as a standard again.
    analyzer.SetNormalizedByTarget(analyte, standard);
    EXPECT_EQ(analyte->NormalizedByTarget(), nullptr);
}

TEST_F(Quantitation, TargetsRenamedIntoEqualityStayApart)
{
    const File dataFile = Inject("A", 300, 100);
    const Item analyte = AddTarget("analyte", 700), first = AddTarget("s", 800), twin = AddTarget("t", 800, 7, 9);
    // Equality looks at type, name and transition, so the two are now equal and only identity
    // tells them apart.
    twin->set_CompoundName("s");

    analyzer.SetNormalizedByTarget(analyte, first);
    analyzer.SetNormalizedByTarget(analyte, twin);
    EXPECT_NEAR(Ratio(analyte, dataFile), 0.75, 1e-9);
    // The analyte uses the twin, so releasing the equal first one must leave it alone.
    analyzer.RemoveNormalizedByTarget(first);
    EXPECT_EQ(analyte->NormalizedByTarget(), twin);

    analyzer.SetNormalizedByTarget(analyte, first);
    analyzer.RemoveTarget(twin);
    // The removed twin must neither return to the list nor, when unmarked, take the standard from
    // the analyte through its equality with the first.
    twin->set_IsInternalStandard(true);
    twin->set_IsInternalStandard(false);
    EXPECT_THAT(*analyzer.Targets(), ElementsAre(analyte, first));
    EXPECT_EQ(analyte->NormalizedByTarget(), first);
}

TEST_F(Quantitation, TheCalibrationRecoversAnAmountDespiteVaryingInjections)
{
    const auto inject = [&](const std::string& name, double amount, double volume, double level) {
        // The volume scales analyte and standard alike and cancels: the ratio is 0.5 * amount +
        // 0.2. For the sample this is 3.7, and (3.7 - 0.2) / 0.5 gives back 7.
        return Inject(name, (50 * amount + 20) * volume, 100 * volume, level);
    };
    inject("low", 1, 1.0, 1);
    inject("middle", 5, 0.6, 5);
    inject("high", 20, 1.3, 20);
    // Without a standard peak no ratio exists, so this fourth point leaves the curve as soon as
    // normalising begins.
    Inject("standard forgotten", 777, 0, 10);
    const File sample = inject("sample", 7, 0.8, 0);
    const Item analyte = AddTarget("analyte", 700);
    EXPECT_EQ(analyte->CalibrationCurve().Points().size(), 4u);

    analyzer.SetNormalizedByTarget(analyte, AddTarget("standard", 800));
    const CalibrationCurve& curve = analyte->CalibrationCurve();
    EXPECT_EQ(curve.Points().size(), 3u);
    EXPECT_NEAR(curve.slope(), 0.5, 1e-9);
    EXPECT_NEAR(curve.intercept(), 0.2, 1e-9);
    EXPECT_NEAR(curve.AreaToConc()(*ResultOf(analyte, sample).NormalizedBaselineCorrectedArea()), 7, 1e-8);
}

TEST_F(Quantitation, CurvesFollowTypesLevelsAndClosedFiles)
{
    const File one = Inject("one", 100, 1, 1), two = Inject("two", 200, 1, 2), three = Inject("three", 300, 1);
    const CalibrationCurve& curve = AddTarget("analyte", 700)->CalibrationCurve();
    const double areaPerLevel = Peak{.height = 100}.Area();

    // The two remaining standards are both at level 1, and one level does not define a slope.
    two->set_DataFileType(DataFileType::QC);
    EXPECT_FALSE(curve.AreaToConc());
    analyzer.SetDataFileType(three, DataFileType::Standard, 3);
    // The second call leaves the level at 3. The slope is (300 - 100) / (3 - 1), or 100 per level;
    // a level of 9 would give 25.
    analyzer.SetDataFileType(three, DataFileType::Standard, 9);
    EXPECT_NEAR(curve.slope(), areaPerLevel, 1e-6);
    three->set_Level(5);
    EXPECT_NEAR(curve.slope(), areaPerLevel / 2, 1e-6);
    analyzer.RemoveDataFile(one);
    EXPECT_FALSE(curve.AreaToConc());
}

TEST_F(Quantitation, TheReferenceShapeIsRenewedWithTheAreasOnly)
{
    const File low = Inject("low", 100, 1), high = Inject("high", 300, 1), blank = Inject("blank", 9000, 1);
    const Item analyte = AddTarget("analyte", 700);
    analyzer.SetDataFileType(low, DataFileType::Standard, 1);
    analyzer.SetDataFileType(high, DataFileType::Standard, 3);
    analyzer.SetDataFileType(blank, DataFileType::Standard, 0);
    EXPECT_EQ(analyte->ReferencePeakShape(), std::nullopt);

    // Changing types does not renew the shape; opening another file does. It averages the
    // standards with a level, (100 + 300) / 2 = 200, without the blank at level 0 or this unknown
    // sample.
    Inject("sample", 5000, 1);
    EXPECT_NEAR(analyte->ReferencePeakShape().value()[50], 200, 1e-6);
    // No shape can be cut from an empty window, so the last one is kept.
    analyte->MoveIntegrationTimeWindow(3, 3);
    EXPECT_NEAR(analyte->ReferencePeakShape().value()[50], 200, 1e-6);
}

TEST_F(Quantitation, AStandardsFirstChannelDependsOnTheOpenFilesAlone)
{
    const auto peak = [](double q1, double height) {
        return Chromatogram{MakeTransition(q1), MakePeaks({{.height = height}})};
    };
    const File first = Open("first", {peak(800.1, 1), peak(800, 1), peak(799.9, 1)});
    const File second = Open("second", {peak(700, 600), peak(799.9, 300), peak(800, 200)});
    const Item analyte = AddTarget("analyte", 700);
    analyzer.SetNormalizedByTarget(analyte, AddTarget("standard", 800));
    // With the other file opened earlier, this one has no area for the standard's first channel.
    EXPECT_EQ(ResultOf(analyte, second).NormalizedArea(), std::nullopt);

    NotificationLog log(analyte->PropertyChanged);
    analyzer.RemoveDataFile(first);
    // The first channel is now the one at 799.9, which this file lists before 800: 600 / 300,
    // where 600 / 200 would be 3.
    EXPECT_NEAR(Ratio(analyte, second), 2, 1e-9);
    EXPECT_THAT(log.Take(), ElementsAre(areasChanged));
    // Opened last, the file no longer decides which channel comes first.
    analyzer.AddDataFile(first);
    EXPECT_NEAR(Ratio(analyte, second), 2, 1e-9);
}

} // namespace
