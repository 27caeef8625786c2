/*
 * Checks the numerical work on a TraceData: index searches, integration, heights, subtraction,
 * similarity, smoothing, peak finding and the building of new traces from old ones. The inputs are
 * small enough to work out the expected numbers by hand. Times are in minutes while areas come out
 * multiplied by 60. Operations change the current intensity and keep the original for rewinding.
 * The last two tests feed in arrays of unequal length and unordered or non-finite times, where
 * calls must throw or at least end inside their arrays.
 */
#include "KelvorLibraryUWP/model/TimeWindow.h"
#include "tests/support/Builders.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

using namespace Kelvor;
using namespace Testing;
using namespace testing;
using Numbers = std::vector<double>;

TEST(TraceData, SearchesFindTheNearestAndTheLeadingElement)
{
    const Numbers times = {0, 1, 2, 3};
    // A tie such as 1.5 goes to the later element. The leading element is the last one at or
    // before the key, but a key past the end, such as 3.01, gives -1 and not the last index.
    const struct {
        double key;
        int nearest, leading;
    } cases[] = {{-INFINITY, 0, -1}, {-0.01, 0, -1}, {0, 0, 0},     {1.49, 1, 1},     {1.5, 2, 1},
                 {2, 2, 2},          {3, 3, 3},      {3.01, 3, -1}, {INFINITY, 3, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TraceData::FindIndexOfNearestItem(times, c.key), c.nearest) << c.key;
        EXPECT_EQ(TraceData::FindIndexOfItemOrNearestLeadingItem(times, c.key), c.leading) << c.key;
    }
    EXPECT_EQ(TraceData::FindIndexOfItemOrNearestLeadingItem(times, NAN), -1);
    // The two searches report an empty array with different exception types.
    EXPECT_THROW(TraceData::FindIndexOfNearestItem({}, 1), Platform::LookupError);
    EXPECT_THROW(TraceData::FindIndexOfItemOrNearestLeadingItem({}, 1), Platform::InvalidOperationError);
}

TEST(TraceData, IntegrationCutsPartialSegmentsAndTakesTheBaselineFromInsideTheWindow)
{
    const auto plateau = MakeTrace({0, 1, 2, 3}, {0, 10, 10, 0});
    // The expected values are area, height, area above the baseline, and baseline. From 0.5 to 2.5
    // the area is (3.75 + 10 + 3.75) * 60 = 1050, and the baseline 5 from the cut edges takes away
    // 5 * 2 * 60 = 600. From 1.25 to 1.75 no measured point lies inside, so the baseline is 0.
    // Bounds beyond the data are cut to it, and windows that are empty, reversed, outside or NAN
    // give a default result.
    const struct {
        double start, end;
        PeakIntegral expected;
    } cases[] = {{0, 3, {1200, 10, -600, 10}},
                 {-5, 9, {1200, 10, -600, 10}},
                 {0.5, 2.5, {1050, 10, 450, 5}},
                 {1.25, 1.75, {300, 10, 300, 0}},
                 {2, 2, {}},
                 {5, 9, {}},
                 {-2, -1, {}},
                 {2.5, 0.5, {}},
                 {NAN, 2, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(plateau.Integrate(c.start, c.end), c.expected) << c.start << " to " << c.end;

    EXPECT_EQ(MakeTrace({0, 1, 2, 3}, {0, 0, 4, 4}).Integrate(0.5, 2.5).baseline, 0);
    // The left edge interpolates to -4 but is passed over, so the baseline is the lowest measured
    // value inside, 4.
    EXPECT_EQ(MakeTrace({0, 1, 2, 3}, {-12, 4, 8, 8}).Integrate(0.5, 2.5).baseline, 4) << "an edge below zero";
    EXPECT_EQ(MakeTrace({1}, {5}).Integrate(0, 2), PeakIntegral());
    EXPECT_EQ(TraceData().Integrate(0, 2), PeakIntegral());
}

TEST(TraceData, AreasAgreeWithTheirClosedForms)
{
    const Peak peak{.time = 5, .height = 1000, .sigma = 0.1};
    // The bounds lie about ten sigma from the apex, so practically the whole peak is inside and
    // the constant 50 becomes the baseline.
    const PeakIntegral integral = MakePeaks({peak}, 50).Integrate(4.003, 5.998);
    EXPECT_NEAR(integral.areaAboveBaseline, peak.Area(), 1e-6);
    EXPECT_DOUBLE_EQ(integral.height, 1050);

    // The line 2t + 1 at uneven times, whose integral is t² + t.
    const auto ramp = MakeTrace({0, 0.3, 1.5, 1.6, 4}, {1, 1.6, 4, 4.2, 9});
    for (const auto& [a, b] : {TimeRange{0.1, 3.7}, TimeRange{0.4, 1.1}, TimeRange{0.3, 1.55}})
        EXPECT_NEAR(ramp.Integrate(a, b).area, (b * b + b - a * a - a) * 60, 1e-10) << a << " to " << b;
}

TEST(TraceData, HeightIncludesInterpolatedEdgesButNeedsTwoPoints)
{
    const auto trace = MakeTrace({0, 1, 2, 3, 4}, {40, 10, 20, 0, 80});
    EXPECT_EQ(trace.Height(1, 3), 20);
    // The edge at 0.5 lies halfway between 40 and 10, and its 25 exceeds the measured 20. Likewise
    // 3.5 gives 40. From 0.9 to 1.1 there is only one measured point, so the height is 0.
    EXPECT_EQ(trace.Height(0.5, 2.5), 25);
    EXPECT_EQ(trace.Height(1, 3.5), 40);
    EXPECT_EQ(trace.Height(0.9, 1.1), 0);
    EXPECT_EQ(trace.Height(7, 9), 0);
}

TEST(TraceData, OperationsAccumulateOnTheIntensityAndLeaveTheOriginal)
{
    auto trace = MakeTrace({0, 1, 2, 3}, {4, 10, 7, 1});
    const auto ones = MakeTrace({0, 3}, {1, 1});
    trace.Subtract(ones, 1, 0, 3);
    trace.Subtract(ones, 1, 0, 3);
    // No data lies between 8 and 9, so this call changes nothing. The two before it take 2 from
    // each point, and the last one stops at 0 instead of -1.
    trace.Subtract(ones, 1, 8, 9);
    EXPECT_EQ(trace.Intensity(), (Samples{2, 8, 5, 0}));

    EXPECT_EQ(trace.IntensityRange(), (IntensityRange{0, 8}));
    // Only measured points count here. An interpolated edge at 2.4 would have lowered the minimum
    // to 3.
    EXPECT_EQ(trace.IntensityRange({0.6, 2.4}), (IntensityRange{5, 8}));
    EXPECT_EQ(trace.IntensityRange({3, 1}), (IntensityRange{0, 1}));
    EXPECT_EQ(trace.OriginalIntensityRange(), (IntensityRange{1, 10}));
    EXPECT_EQ(trace.OriginalIntensityRange({0.6, 2.4}), (IntensityRange{7, 10}));

    trace.Smooth(3);
    // Smoothing works on the subtracted values: (2 + 8 + 5) / 3 = 5.
    EXPECT_EQ(trace.Intensity()[1], 5);
    trace.RewindToOriginal();
    EXPECT_EQ(trace.Intensity(), (Samples{4, 10, 7, 1}));
}

TEST(TraceData, SubtractionInterpolatesTheOtherTraceWhereBothHaveData)
{
    const auto flat = MakeTrace({-1, 0, 0.5, 1, 1.5, 2, 3}, {10, 10, 10, 10, 10, 10, -3});
    const auto ramp = MakeTrace({0, 2}, {0, 8});
    // The ramp is 4t between 0 and 2, so points at -1 and 3 are left alone, and the -3 there is
    // not raised to 0 either. The bounds -1, -1 select the whole overlap. Where window and ramp
    // share just one instant, as in 2 to 9 or -5 to 0, there is no result.
    const struct {
        double factor;
        bool allowNegative;
        double start, end;
        std::optional<Samples> expected;
    } cases[] = {{1, false, -1, -1, Samples{10, 10, 8, 6, 4, 2, -3}},
                 {1, false, 0.7, 1.5, Samples{10, 10, 10, 6, 4, 10, -3}},
                 {5, false, 0, 9, Samples{10, 10, 0, 0, 0, 0, -3}},
                 {5, true, 0, 9, Samples{10, 10, 0, -10, -20, -30, -3}},
                 {1, false, 2, 9, std::nullopt},
                 {1, false, -5, 0, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(TraceData::Subtract(flat, ramp, c.factor, c.allowNegative, c.start, c.end), c.expected);
    EXPECT_FALSE(TraceData::Subtract(MakeTrace({5, 6}, {1, 1}), ramp, 1, false, 0, -1));
    EXPECT_FALSE(TraceData::Subtract(flat, TraceData(), 1, false, 0, -1));
}

TEST(TraceData, SimilarityScalesBothSignalsByTheirSumsOfSquares)
{
    const auto trace = MakeTrace({0, 1, 2}, {1, 2, 9});
    // The ramp reads 3 and 4 at times 0 and 1, so the products are 1 * 3 + 2 * 4. The divisor is
    // the plain product of the sums of squares, 5 and 25, without a root, so the result depends on
    // the scale of the signals.
    EXPECT_DOUBLE_EQ(TraceData::Similarity(trace, MakeTrace({0, 2}, {3, 5}), 0, 1).value(), (3 + 8) / (5.0 * 25));
    EXPECT_FALSE(TraceData::Similarity(trace, MakeTrace({0, 2}, {0, 0}), 0, 1));
    EXPECT_FALSE(TraceData::Similarity(trace, trace, 5, 6));
}

TEST(TraceData, MovingAveragesLeaveTheEndsAsTheyAre)
{
    const auto step = MakeTrace({0, 1, 2, 3}, {1, 2, 3, 10});
    // The inner points become (1 + 2 + 3) / 3 = 2 and (2 + 3 + 10) / 3 = 5. A width of 5 does not
    // fit into four points, and an even width hands back the very same array.
    EXPECT_EQ(TraceData::Smooth(step, 3), (Samples{1, 2, 5, 10}));
    EXPECT_EQ(TraceData::Smooth(step, 5), step.Intensity());
    EXPECT_TRUE(TraceData::Smooth(step, 4).IsSameAs(step.Intensity()));

    auto zigzag = MakeTrace({0, 1, 2, 3, 4}, {0, 3, 0, 3, 0});
    zigzag.SmoothByTimeWindow(2.5, 1);
    // The value 4/3 is (1 + 0 + 3) / 3, where 1 is the neighbour that has just been smoothed and
    // no longer the 3 it was.
    EXPECT_EQ(zigzag.Intensity(), (Samples{0, 1, 4.0 / 3, 3, 0}));
}

TEST(TraceData, GaussianSmoothingChoosesItsKernelFromTheWidth)
{
    // With a spacing of 0.01 and so small a sigma, only the sample at index 50 is above zero. Its
    // smoothed value therefore shows the centre weight of the kernel: 32, 24 and 20 of 64 are 1/2,
    // 3/8 and 5/16. Widths beyond the largest kernel keep using it.
    const auto spike = MakePeaks({{.time = 0.5, .height = 64, .sigma = 1e-4}}, 0, {0, 1, 101});
    const struct {
        double width, apex;
    } cases[] = {{-1, 64}, {0.01, 64}, {0.0199, 32}, {0.05, 24}, {0.1, 20}, {INFINITY, 20}};
    for (const auto& c : cases) {
        auto smoothed = spike;
        smoothed.GaussianSmoothByTimeWindow(c.width, 1);
        EXPECT_EQ(smoothed.Intensity()[50], c.apex) << c.width;
    }
    const auto shorterThanTheKernel = MakeTrace({0, 1, 2, 3}, {0, 8, 0, 0});
    EXPECT_EQ(TraceData::GaussianSmoothByTimeWindow(shorterThanTheKernel, 100, 1), shorterThanTheKernel.Intensity());
}

TEST(TraceData, APeakIsAMaximumThatOutlastsTheScanWindow)
{
    const Numbers time = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const Numbers two = {0, 1, 5, 1, 0, 0, 0, 2, 8, 2, 0};
    EXPECT_EQ(TraceData::FindIndexOfPeaks(time, two, 50, 100, 20, 0), (std::vector{2, 8}));
    EXPECT_EQ(TraceData::FindPeaks(time, two, 50, 100, 20, 0), (Numbers{20, 80}));
    EXPECT_EQ(TraceData::FindIndexOfHighestPeak(time, two, 50, 100, 20, 0), 8);
    EXPECT_EQ(TraceData::FindIndexOfNearestPeak(time, two, 30, 200, 20, 0), 2);
    // Of two peaks with the same height the first one wins.
    EXPECT_EQ(TraceData::FindIndexOfHighestPeak(time, {{0, 1, 8, 1, 0, 0, 0, 2, 8, 2, 0}}, 50, 100, 20, 0), 2);

    // The largest values sit on the two ends and only fall or rise from there, so no inner point
    // is a maximum.
    const Numbers flanksOnly = {9, 5, 1, 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_THAT(TraceData::FindPeakCandidates(time, flanksOnly, 50, 100, 20, 0), IsEmpty());
    EXPECT_EQ(TraceData::FindIndexOfNearestPeak(time, flanksOnly, 50, 100, 20, 0), -1);
    EXPECT_EQ(TraceData::FindIndexOfHighestPeak(time, two, 50, 100, 0, 0), -1);
    EXPECT_FALSE(TraceData::FindPeaks(time, Numbers{1, 2}, 50, 100, 20, 0));
}

TEST(TraceData, RefiningCentresEveryPeakButTheFirst)
{
    const Numbers time = {0, 1, 2, 3, 4, 5, 6};
    Numbers peaks = {1, 1};
    // The points above half the height of 10 run from time 1 to 5, with the centre 3. Both entries
    // start at the same place, which shows that the first one stays put.
    TraceData::RefinePeakPosition(time, Numbers{0, 10, 9, 8, 7, 6, 0}, peaks, 0.5);
    EXPECT_EQ(peaks, (Numbers{1, 3}));
}

TEST(TraceData, DerivedChromatogramsHaveTheirPointsAndOriginalIntensities)
{
    const auto a = MakeTrace({0, 1}, {2, 4});
    const auto b = MakeTrace({1, 2}, {6, 8});
    auto repeats = MakeTrace({1, 1, 1, 2}, {0, 0, 0, 0});
    // The current intensity now differs from the original zeros, so the checks below show that a
    // derived trace takes the current values as its own original.
    repeats.set_Intensity({5, 5, 5, 7});
    const struct {
        TraceData actual;
        Numbers time, intensity;
    } cases[] = {{TraceData::Blend(b, a), {0, 1, 2}, {2, 5, 8}},
                 {TraceData::Average({a, b, MakeTrace({1}, {11})}), {0, 1, 2}, {2, 7, 8}},
                 {TraceData::Compact(MakeTrace({0, 1, 2, 3, 4}, {1, 2, 2, 2, 3})), {0, 1, 3, 4}, {1, 2, 2, 3}},
                 {TraceData::Compact(MakeTrace({0, 1, 2}, {5, 5, 5})), {0, 2}, {5, 5}},
                 {TraceData::Cleanup(repeats, false), {1, 1.0000001, 1.0000002, 2}, {5, 5, 5, 7}},
                 {TraceData::Cleanup(repeats, true), {1, 1.0000001, 2}, {5, 5, 7}}};
    for (const auto& c : cases) {
        EXPECT_THAT(c.actual.Time(), Pointwise(DoubleEq(), c.time));
        EXPECT_EQ(c.actual.Intensity(), c.intensity);
        EXPECT_EQ(c.actual.OriginalIntensity(), c.intensity);
    }
}

TEST(TraceData, ArraysOfUnequalLengthAreRefusedRatherThanOverrun)
{
    const auto uneven = MakeTrace({0, 1, 2}, {1});
    EXPECT_THROW(uneven.Integrate(0, 2), Platform::ArgumentError);
    EXPECT_THROW(uneven.IntensityRange({0, 2}), Platform::ArgumentError);
    EXPECT_THROW(uneven.Shape(0, 2, 0, 4, nullptr), Platform::ArgumentError);
    EXPECT_THROW(TraceData::Subtract(MakePeaks({}), uneven, 1, false, 0, 2), Platform::ArgumentError);
}

// A search that does not end hangs this test; one that strays is caught by the sanitizers.
TEST(TraceData, SearchesEndInsideTheirArraysWhateverTheTimes)
{
    // Times drawn from here are unordered and often repeated, and differences with 1e308 or the
    // infinities can overflow or become NAN. The fixed seed makes a failure repeatable.
    const double pool[] = {NAN, INFINITY, -INFINITY, -1, 0, 1, 1, 2.5, 7, 1e308};
    std::mt19937 random(1);
    const auto any = [&] { return pool[random() % std::size(pool)]; };
    const auto anyNumbers = [&](std::size_t count) {
        Numbers numbers(count);
        std::ranges::generate(numbers, any);
        return numbers;
    };

    for (int round = 0; round < 3000; ++round) {
        const int length = 1 + round % 9;
        const auto trace = MakeTrace(anyNumbers(length), anyNumbers(length));
        const auto other = MakeTrace(anyNumbers(5), anyNumbers(5));
        const auto isIndexOrNone = AllOf(Ge(-1), Lt(length));
        ASSERT_THAT(TraceData::FindIndexOfNearestItem(trace.Time(), any()), AllOf(Ge(0), Lt(length)));
        ASSERT_THAT(TraceData::FindIndexOfItemOrNearestLeadingItem(trace.Time(), any()), isIndexOrNone);
        ASSERT_THAT(TraceData::FindIndexOfNearestPeak(trace.Time(), trace.Intensity(), any(), any(), any(), 0),
                    isIndexOrNone);

        Numbers peaks = anyNumbers(3);
        TraceData::RefinePeakPosition(trace.Time(), trace.Intensity(), peaks, 0.5);
        // The results from here on are dropped, since with such times it only matters that the
        // calls return and stay in bounds.
        trace.Integrate(any(), any());
        trace.Height(any(), any());
        trace.IntensityRange({any(), any()});
        trace.Shape(any(), any(), 0, 7, nullptr);
        TraceData::Similarity(trace, other, any(), any());
        TraceData::SmoothByTimeWindow(trace, any(), 1);
        TraceData::GaussianSmoothByTimeWindow(trace, any(), 1);
        TraceData::Blend(trace, other);
    }
}
