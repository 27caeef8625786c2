/*
 * Checks how retention time anchors line up files whose peaks drift. The fixture injects a marker
 * peak and an analyte peak with the same drift, then has the analyzer find the marker in the
 * selected channel and anchor each file's peak time to the mean over the files. Areas, integration
 * windows and listeners must all follow from that one step. Further tests cover files without a
 * peak, windows that are not finite, anchors set from records, and the matching of anchors to
 * their files.
 */
#include "tests/support/Recalculation.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Anchors : testing::Test, Study {
    /// A marker at 5 minutes on 700 and an analyte at 7 on 800, both late by `drift`.
    File Inject(const std::string& name, double drift)
    {
        return Open(name, {{MakeTransition(700), MakePeaks({{.time = 5 + drift}})},
                           {MakeTransition(800), MakePeaks({{.time = 7 + drift, .sigma = 0.02}})}});
    }

    // The window is set again each time because anchoring may have moved it. The search takes no
    // arguments and works on the selected channel, so both steps must come first.
    void AnchorOnMarker()
    {
        Channel(700)->MoveIntegrationTimeWindow(4, 6);
        analyzer.SelectChannel(Channel(700));
        analyzer._FindPeakAndAddAnchor();
    }

    // Original times are the peak times in the file, corrected ones the common time. Both are
    // means or sums of doubles, hence the tolerance.
    static auto IsAnchor(double original, double corrected)
    {
        return Pair(DoubleNear(original, 1e-12), DoubleNear(corrected, 1e-12));
    }
};

TEST_F(Anchors, DriftedSamplesAlignAlsoForWindowsThatDoNotMove)
{
    // The markers lie at 4.75 and 5.25 with mean 5, so the window around 7 stays where it is.
    // Areas must be recomputed all the same.
    const File early = Inject("early", -0.25), late = Inject("late", 0.25);
    const Item analyte = AddTarget("analyte", 800, 6.875, 7.125);
    Channel(800)->MoveIntegrationTimeWindow(6.875, 7.125);
    // The late analyte peaks at 7.25, more than six sigmas beyond the window's end at 7.125, so
    // almost nothing is integrated before the correction.
    EXPECT_LT(ResultOf(analyte, late).Area, 1);

    // The second round must give the same anchors: corrections replace each other and do not add
    // up.
    for (int round = 0; round < 2; ++round) {
        AnchorOnMarker();
        EXPECT_THAT(*late->RetentionTimeAnchorPoints(), ElementsAre(IsAnchor(5.25, 5)));
        EXPECT_EQ(*analyte->IntegrationTimeWindow(), TimeWindow(6.875, 7.125));
        for (const File& dataFile : {early, late}) {
            EXPECT_NEAR(ResultOf(analyte, dataFile).Area, Peak{.sigma = 0.02}.Area(), 1e-3);
            EXPECT_NEAR(ResultOf(Channel(800), dataFile).Area, Peak{.sigma = 0.02}.Area(), 1e-3);
        }
    }
    EXPECT_EQ(late->RetentionTimeAnchorSourceKelvor().begin()->second.channel.lock(), Channel(700));
}

TEST_F(Anchors, WindowsFollowTheirSignalAndListenersSeeNoStaleArea)
{
    const File a = Inject("A", 0), b = Inject("B", 0.4);
    const Item first = AddTarget("first", 700, 4.8, 5.6), second = AddTarget("second", 700, 4.8, 5.3);
    std::vector<double> seen;
    // The listener runs while anchoring is still in progress and reads the area of another target.
    // It must already see the final value, so all areas have to be ready before the first window
    // announces its move.
    const auto listening = first->IntegrationTimeWindow()->PropertyChanged.Subscribe(
        [&](auto) { seen.push_back(ResultOf(second, b).Area); });
    AnchorOnMarker();

    EXPECT_THAT(*a->RetentionTimeAnchorPoints(), ElementsAre(IsAnchor(5, 5.2)));
    // The markers at 5 and 5.4 meet at 5.2. Before the marker, times scale: 4.8 becomes 4.992 in A
    // and 4.6222 in B, with mean 4.8071. After it they shift by 0.2 up and 0.2 down, so 5.6 stays.
    EXPECT_NEAR(first->IntegrationTimeWindow()->start(), 4.8071, 1e-4);
    EXPECT_NEAR(first->IntegrationTimeWindow()->end(), 5.6, 1e-12);
    EXPECT_EQ(seen.at(0), ResultOf(second, b).Area);
    EXPECT_EQ(Discrepancy(analyzer), "");
}

TEST_F(Anchors, TheHigherChromatogramDecidesAndAFileWithoutAPeakIsLeftOut)
{
    const File flat = Open("flat", {{MakeTransition(700), MakePeaks({})}});
    AnchorOnMarker();
    // With no peak in any file there is nothing to anchor, and the file has no inverted points at
    // all.
    EXPECT_EQ(flat->RetentionTimeAnchorPoints_Inverted(), nullptr);

    // Only the higher peak at 5.5 counts, so the mean with the marker at 5 is 5.25. The flat file
    // adds nothing to the mean and gets no anchor.
    const File twice = Open("twice", {{MakeTransition(700), MakePeaks({{.time = 4.5, .height = 10}})},
                                      {MakeTransition(700), MakePeaks({{.time = 5.5, .height = 20}})}});
    Inject("single", 0);
    AnchorOnMarker();
    EXPECT_THAT(*twice->RetentionTimeAnchorPoints(), ElementsAre(IsAnchor(5.5, 5.25)));
    EXPECT_THAT(*flat->RetentionTimeAnchorPoints(), IsEmpty());
}

TEST_F(Anchors, WindowsThatAreNoNumbersDoNoHarm)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Inject("A", 0);
    Inject("B", 0.2);
    // Zoom mode ties the display to the integration window, so a bad window could reach the
    // display range.
    analyzer.set_IsInZoomMode(true);
    // The last pair is also reversed. Each round tries the bad window first on a target alone and
    // then on the selected channel itself, where the peak search has to use it.
    for (const auto& [start, end] : {std::pair{std::nan(""), 6.0}, {-infinity, infinity}, {infinity, 3}}) {
        AddTarget(std::to_string(start), 700, start, end);
        AnchorOnMarker();
        Channel(700)->MoveIntegrationTimeWindow(start, end);
        analyzer.UpdateDisplayRanges();
        analyzer._FindPeakAndAddAnchor();
        EXPECT_TRUE(std::isfinite(analyzer.DisplayTimeWindow()->width()));
        EXPECT_EQ(Discrepancy(analyzer), "");
    }
}

TEST_F(Anchors, ARecordNeedsItsFileAndItsExactChannel)
{
    const File dataFile = Inject("A", 0);
    // No open file has the first identifier, and the second record misses the channel by 0.1. Only
    // the third fits both, and its empty name does not matter.
    analyzer.SetRetentionTimeAnchor({"guid-B", nullptr, Channel(700), 1, 2});
    analyzer.SetRetentionTimeAnchor({"guid-A", nullptr, MakeItem("", MakeTransition(700.1)), 3, 4});
    analyzer.SetRetentionTimeAnchor({"guid-A", nullptr, MakeItem("", MakeTransition(700)), 5, 6});
    EXPECT_THAT(*dataFile->RetentionTimeAnchorPoints(), ElementsAre(IsAnchor(5, 6)));
}

TEST(RetentionTimeAnchorPoint, FindsItsOnlyOwnerAndSharesTheMeanTime)
{
    const DataFileList files = {MakeDataFile("A", {}), MakeDataFile("B", {}), MakeDataFile("B", {})};
    std::vector<RetentionTimeAnchorPoint> anchors = {
        {"guid-A", nullptr, nullptr, 5, 6}, {"guid-B", nullptr, nullptr, 5.5, 6}, {"gone", files[1], nullptr, 8, 9}};
    // "guid-B" fits two files and is dropped as ambiguous. The last anchor has an owner already
    // and is kept, although its identifier fits none.
    const auto owned = RetentionTimeAnchorPoint::ResolveOwners(anchors, files);
    EXPECT_THAT(owned, ElementsAre(anchors[0], anchors[2]));
    EXPECT_EQ(anchors[0].Owner(), files[0]);

    RetentionTimeAnchorPoint::UpdateCorrectedTimes(anchors);
    // Anchors with the same corrected time, here 6, belong together and get the mean of their
    // original times, (5 + 5.5) / 2 = 5.25. The last one is alone and takes its own 8.
    EXPECT_EQ(anchors[0].CorrectedTime(), 5.25);
    EXPECT_EQ(anchors[1].CorrectedTime(), 5.25);
    EXPECT_EQ(anchors[2].CorrectedTime(), 8);
}

} // namespace
