/*
 * Checks how a trace sees time through the anchors of the DataFile that owns it. Callers pass
 * corrected times, which the trace maps back to measured ones, and the ramp reveals the mapped
 * time in each intensity. Corrected times are cached until anchors or points change, and without
 * an owner they fall back to the measured times.
 */
#include "KelvorLibraryUWP/model/TimeWindow.h"
#include "tests/support/Builders.h"

#include <gmock/gmock.h>

using namespace Kelvor;
using namespace Testing;
using namespace testing;

namespace {

/// The intensity is ten times the measured time, so it tells where a corrected time was mapped to.
struct SingleTraceOfARamp : Test {
    std::shared_ptr<DataFile> file =
        MakeDataFile("A", {{MakeTransition(700), MakeTrace({2, 5, 10, 11, 12}, {20, 50, 100, 110, 120})}});
    std::shared_ptr<SingleTrace> trace = file->Kelvor()[0];
};

} // namespace

TEST_F(SingleTraceOfARamp, WindowsAreInCorrectedTime)
{
    EXPECT_DOUBLE_EQ(trace->TotalArea(), 700 * 60);
    // A single anchor from 1 to 2 shifts all later times by 1, so the corrected window 11 to 12
    // covers the measured 10 to 11.
    file->RefineRetentionTimeAnchor(1, 2);

    EXPECT_EQ(trace->Integrate(11, 12), trace->TraceData().Integrate(10, 11));
    EXPECT_EQ(trace->IntensityRange({11, 12}), (IntensityRange{100, 110}));
    EXPECT_EQ(trace->OriginalIntensityRange({11, 12}), (IntensityRange{100, 110}));
    // With true the time is corrected: 7 maps to 6 and gives 60. With false it is measured, so 12
    // gives 120, and 12.5 lies past the last point and gives -1.
    EXPECT_EQ(TraceData::GetIntensity(*trace, 7, true), 60);
    EXPECT_EQ(TraceData::GetIntensity(*trace, 12, false), 120);
    EXPECT_EQ(TraceData::GetIntensity(*trace, 12.5, false), -1);
    EXPECT_EQ(trace->GetCorrectedTime(2), 11);
    EXPECT_THROW(trace->GetCorrectedTime(5), Platform::LookupError);
    EXPECT_DOUBLE_EQ(trace->TotalArea(), (700 - 115) * 60) << "the anchor moves the last minute out of the window";
}

TEST_F(SingleTraceOfARamp, ShapeSamplesUpToButWithoutTheEnd)
{
    // The step is (13 - 1) / 4 = 3, so the samples lie at 1, 4, 7 and 10. Time 1 is before the
    // data and reads -1, and the offset 5 is taken from every sample.
    EXPECT_THAT(trace->Shape(1, 13, 5, 4).value(), ElementsAre(-6, 35, 65, 95));
    EXPECT_FALSE(trace->Shape(2, 1, 0, 4));
    EXPECT_FALSE(trace->Shape(1, 2, 0, 0));

    // Anchors that cross make the samples run backwards through the chromatogram.
    file->RefineRetentionTimeAnchor(11, 4);
    // The corrected samples 4, 6, 8 and 10 map to the measured 11, 7, 3 and 5. Past the last
    // anchor the shift stays constant, which turns the direction again.
    file->RefineRetentionTimeAnchor(3, 8);
    EXPECT_THAT(trace->Shape(4, 12, 0, 4).value(), ElementsAre(110, 70, 30, 50));
}

TEST_F(SingleTraceOfARamp, CorrectedTimesAreKeptUntilAnchorsOrPointsChange)
{
    EXPECT_TRUE(trace->CorrectedTime().IsSameAs(trace->Time()));

    file->RefineRetentionTimeAnchor(5, 5.5);
    const Samples first = trace->CorrectedTime();
    // Below the anchor times scale by 5.5 / 5, so 2 becomes 2.2. Above it they shift by 0.5.
    EXPECT_EQ(first, (Samples{2.2, 5.5, 10.5, 11.5, 12.5}));
    EXPECT_TRUE(trace->CorrectedTime().IsSameAs(first));

    file->RefineRetentionTimeAnchor(5, 4);
    EXPECT_EQ(trace->CorrectedTime().back(), 11);

    EXPECT_FALSE(trace->Combine(SingleTrace(MakeTransition(701), MakeTrace({30}, {0}))));
    EXPECT_TRUE(trace->Combine(SingleTrace(MakeTransition(700), MakeTrace({20}, {0}))));
    EXPECT_EQ(trace->CorrectedTime().back(), 19);
}

TEST_F(SingleTraceOfARamp, OutlivesItsDataFileWithoutAnchors)
{
    file->RefineRetentionTimeAnchor(5, 6);
    // Setting a list that contains the same trace again must not leave it without its owner.
    file->set_Kelvor({trace});
    EXPECT_EQ(trace->Owner(), file.get());
    file->set_Kelvor({});
    EXPECT_EQ(trace->Owner(), nullptr);

    file->AddKelvor(trace);
    EXPECT_EQ(trace->CorrectedTime().back(), 13);
    file.reset();
    EXPECT_EQ(trace->Owner(), nullptr);
    EXPECT_EQ(trace->CorrectedTime().back(), 12);
}

TEST(SingleTrace, SimilarityComparesShapesAfterAlignment)
{
    const auto early = MakeDataFile("A", {{MakeTransition(700), MakePeaks({{.time = 4, .height = 10}})}});
    const auto late = MakeDataFile("B", {{MakeTransition(700), MakePeaks({{.time = 5, .height = 70}})}});
    const SingleTrace& trace = *early->Kelvor()[0];
    const SingleTrace* other = late->Kelvor()[0].get();

    EXPECT_NEAR(trace.SimilarityTo(other, 3, 6, 100), 0, 1e-6);
    late->RefineRetentionTimeAnchor(2, 1);
    // The anchor moves the late peak from 5 to 4, where the early one is. The sevenfold height
    // makes no difference.
    EXPECT_NEAR(trace.SimilarityTo(other, 3, 6, 100), 1, 1e-6);
    EXPECT_EQ(trace.SimilarityTo(other, 4, 4, 100), 0);
    EXPECT_EQ(trace.SimilarityTo(nullptr, 3, 6, 100), 0);
}
