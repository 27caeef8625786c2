/*
 * Runs an analyzer through opening and closing files, adding targets, selecting, recomputing and
 * zooming, and checks the areas, groups and display ranges that come out. In most tests the
 * Analysis fixture opens files through its Study base, and the names that the analyzer raises
 * through PropertyChanged collect in a log. Take returns the names logged since the last Take, so
 * a test drains the log after its setup and then compares just the notices of the step in
 * question. The order of the names is part of what is checked. Opening many files at once is
 * compared with opening them singly through a text description of two separate analyses.
 */
#include "tests/support/Await.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Recalculation.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Opening, closing and recomputing a file each log this name, even where the test has selected no
// channel.
constexpr auto regrouped = "GroupedAreasForSelectedChannel";

/// Its area is 600 × `intensity`.
Chromatogram Flat(double q1, double intensity = 1)
{
    // Times are in minutes but areas in intensity × seconds, so 10 minutes at intensity 1 give 10
    // × 60 = 600.
    return {MakeTransition(q1), MakeTrace({0, 10}, {intensity, intensity})};
}

// Study is a base class, so its analyzer exists before the log subscribes to it and outlives the
// log.
struct Analysis : testing::Test, Study {
    // Returns start, end, lowest and highest intensity in that order. Where nothing can be shown
    // the tests expect the fallback 0, 60, 0, 1.
    std::vector<double> Display() const
    {
        const auto window = *analyzer.DisplayTimeWindow();
        return {window.start(), window.end(), analyzer.DisplayIntensityRange()->min,
                analyzer.DisplayIntensityRange()->max};
    }

    NotificationLog log{analyzer.PropertyChanged};
};

TEST_F(Analysis, MakesOneChannelForEachExactTransition)
{
    // The two chromatograms at 100 share one channel, so three chromatograms raise "Channels" only
    // twice. "DataFiles" comes last, when the channels are already in place.
    const File first = Open("A", {Flat(100), Flat(200), Flat(100)});
    EXPECT_THAT(log.Take(), ElementsAre("Channels", "Channels", regrouped, "DisplayTimeWindow", "DataFiles"));
    EXPECT_EQ(Channel(100)->CompoundName(), MakeTransition(100).TransitionString());
    EXPECT_EQ(*Channel(100)->IntegrationTimeWindow(), TimeWindow(0, 120));

    // A second file named "A" is refused as a whole: it raises nothing, and its transition 300
    // makes no channel.
    Open("A", {Flat(300)});
    // AddChannel returns null both for a channel that is already listed and for an item that is a
    // target.
    EXPECT_EQ(analyzer.AddChannel(Channel(100)), nullptr);
    EXPECT_EQ(analyzer.AddChannel(MakeItem("target", MakeTransition(400))), nullptr);
    EXPECT_THAT(log.Take(), IsEmpty());

    // The third transition differs from MakeTransition(200) only in its energy of 25.1, which is
    // enough for a channel of its own: 100, 200, 300 and this one make four.
    const File second =
        Open("B", {Flat(200), Flat(300), {Transition(200, 184.1, 25.1, Polarity::Positive), Flat(1).data}});
    EXPECT_EQ(analyzer.Channels()->size(), 4u);
    // A has no chromatogram at 300, yet the new channel lists it, since a channel also takes in
    // the files opened before it.
    EXPECT_THAT(Channel(300)->DataFiles(), ElementsAre(first, second));
    EXPECT_EQ(Discrepancy(analyzer), "");
}

/// Everything whose order or value opening can decide: the tables, the curves, and who lists whom in which order.
std::string Describe(const Analyzer2& analyzer)
{
    // Items and files are written by name and not by address, because the two analyses under
    // comparison hold different objects.
    std::ostringstream text;
    text << analyzer.ResultText() << analyzer.ResultTargetText();
    ItemList items = analyzer.Channels()->Items();
    std::ranges::copy(*analyzer.Targets(), std::back_inserter(items));
    for (const auto& item : items) {
        text << item->CompoundName() << " curve " << item->CalibrationCurve().slope() << " "
             << item->CalibrationCurve().intercept() << ":";
        for (const auto& [channel, perFile] : item->AreasOfRegionOfInterests()) {
            // The number of records shows whether a file with two chromatograms of one transition
            // keeps both.
            for (const auto& [dataFile, records] : perFile)
                text << " " << channel->CompoundName() << "/" << dataFile->SampleName() << "×" << records.size();
        }
        text << "\n";
    }
    for (const auto& dataFile : *analyzer.DataFiles()) {
        text << dataFile->SampleName() << " lists";
        for (const auto& channel : dataFile->Channels().Items())
            text << " " << channel->CompoundName();
        for (const auto& trace : dataFile->Kelvor()) {
            for (const auto& item : trace->Targets().Items())
                text << " " << item->CompoundName();
        }
        text << "\n";
    }
    return text.str();
}

TEST(Opening, AllFilesAtOnceEqualsOneAfterAnother)
{
    const auto peak = [](double q1, double height, double time = 5) {
        return Chromatogram{MakeTransition(q1), MakePeaks({{.time = time, .height = height}})};
    };
    // A target before any file, standards among and after unknowns, new transitions half-way, a file twice. Each
    // analysis has files of its own, as a file lists the channels that take it.
    const auto files = [&] {
        // Each call builds new file objects. The second "U2" must be refused, so its height of 999
        // may not show up, and S2 lists 800 before 700 to vary the order in which channels meet
        // their data.
        return std::vector<File>{
            MakeDataFile("U1", {peak(700, 100), peak(800, 50)}),
            MakeDataFile("S1", {peak(700, 200), peak(800, 60)}, DataFileType::Standard, 1),
            MakeDataFile("U2", {peak(700, 300), peak(800, 70), peak(900, 10)}),
            MakeDataFile("S2", {peak(800, 80), peak(700, 400, 5.1), peak(900, 20)}, DataFileType::Standard, 2),
            MakeDataFile("U2", {peak(700, 999)}),
            MakeDataFile("Q1", {peak(900, 30), peak(700, 500), peak(700, 5, 8)}, DataFileType::QC, 1)};
    };
    Study oneByOne, atOnce;
    for (Study* study : {&oneByOne, &atOnce}) {
        // All three targets exist before any file. The channel for "late" first appears with the
        // third file, so targets must also link to channels that are made half-way through.
        const Item analyte = study->AddTarget("analyte", 700, 4, 6);
        const Item standard = study->AddTarget("standard", 800, 4, 6);
        standard->set_IsInternalStandard(true);
        study->analyzer.SetNormalizedByTarget(analyte, standard);
        study->AddTarget("late", 900, 4, 6);
    }
    // The logs start after the targets are added, so they compare only what opening raises.
    NotificationLog oneByOneLog(oneByOne.analyzer.PropertyChanged), atOnceLog(atOnce.analyzer.PropertyChanged);
    for (const File& dataFile : files())
        oneByOne.analyzer.AddDataFile(dataFile);
    atOnce.analyzer.AddDataFiles(files());

    EXPECT_EQ(Describe(atOnce.analyzer), Describe(oneByOne.analyzer));
    EXPECT_EQ(atOnceLog.Take(), oneByOneLog.Take());
    EXPECT_EQ(Discrepancy(atOnce.analyzer), "");

    // Three times with two intensities make the last file invalid. U3 stands before it and is
    // valid, but must not stay behind either: a batch that throws leaves the analysis as it was.
    const std::string before = Describe(atOnce.analyzer);
    const File faulty = MakeDataFile("F", {{MakeTransition(700), MakeTrace({0, 1, 2}, {1, 2})}});
    EXPECT_ANY_THROW(atOnce.analyzer.AddDataFiles({MakeDataFile("U3", {peak(1000, 1)}), faulty}));
    EXPECT_EQ(Describe(atOnce.analyzer), before);
}

TEST_F(Analysis, AClosedFileIsFreedWhileItsChannelAndARemovedTargetAreHeld)
{
    const File stays = Open("stays", {Flat(100)});
    // The test keeps only weak pointers to the file and to its second trace, so they expire as
    // soon as nothing in the analysis, nor an item held below, owns them.
    const std::weak_ptr closed = Open("closed", {Flat(100), Flat(100.1)}, DataFileType::Standard, 1);
    const std::weak_ptr trace = closed.lock()->Kelvor()[1];
    // Holding the channel and the removed target is the point of the test: neither may keep the
    // closed file alive through its results.
    const Item dropped = Channel(100.1), target = AddTarget("a", 100), removed = AddTarget("b", 100);
    analyzer.RemoveTarget(removed);
    analyzer.SelectChannel(dropped);
    log.Take();

    // The file is found by its name: this one is a new object without chromatograms.
    analyzer.RemoveDataFile(MakeDataFile("closed", {}));
    EXPECT_THAT(log.Take(), ElementsAre(regrouped, "DisplayTimeWindow", "DataFiles"));
    EXPECT_TRUE(closed.expired() && trace.expired());
    // The channel at 100.1 had data in the closed file only, so it disappears from the target,
    // from the remaining file and from the display, although it was the selected one.
    EXPECT_THAT(target->RelatedTargets(), ElementsAre(Channel(100)));
    EXPECT_THAT(stays->Channels().Items(), ElementsAre(Channel(100)));
    EXPECT_THAT(dropped->DataFiles(), IsEmpty());
    EXPECT_THAT(Display(), ElementsAre(0, 60, 0, 1));
}

TEST_F(Analysis, ChromatogramsOfFewerThanTwoPointsHaveNoAreaAndNoRange)
{
    const Item target = AddTarget("a", 100, 0, 30);
    // One file has no points at all and the other a single point at 20 minutes. Neither spans any
    // time, so peak search, feature search and integration must all cope and find nothing.
    const File empty = Open("empty", {{MakeTransition(100), MakeTrace({}, {})}});
    const File single = Open("single", {{MakeTransition(100), MakeTrace({20}, {99})}});
    analyzer.SelectChannel(Channel(100));
    analyzer._FindPeakAndAddAnchor();
    EXPECT_EQ(ResultOf(target, empty).Area + ResultOf(target, single).Area, 0);
    EXPECT_EQ(analyzer.FindFeaturesAndAddTargets(*single->Kelvor()[0]), 0);
    EXPECT_THAT(Display(), ElementsAre(0, 60, 0, 1));

    Open("whole", {Flat(100, 7)});
    // The range comes from the whole trace alone. The single point would otherwise stretch the
    // time to 20 and the intensity to 99.
    EXPECT_THAT(Display(), ElementsAre(0, 10, 7, 7));
    EXPECT_EQ(Discrepancy(analyzer), "");
}

TEST_F(Analysis, AddsEachDistinctTargetOnceAndRemovesAsTheResultsAreRead)
{
    Open("A", {Flat(100)});
    log.Take();
    const Item a = MakeItem("a", MakeTransition(100.1)), b = MakeItem("b", MakeTransition(100.1));
    // The result lists the items that were really added. The second "a" is a different object with
    // the same name and transition, so it counts as a duplicate.
    EXPECT_EQ(analyzer.AddTargets({a, MakeItem("a", MakeTransition(100.1)), b}), (ItemList{a, b}));
    // Nothing is new here, as "a" is present and a compound is not a target. That gives nullopt
    // and no notice, so the log holds one "Targets" for both calls.
    EXPECT_EQ(analyzer.AddTargets({a, MakeCompound("c", MakeTransition(100))}), std::nullopt);
    EXPECT_THAT(log.Take(), ElementsAre("Targets"));
    // A target that arrives after the channel is listed by it on a near match, 100.1 against 100.
    EXPECT_EQ(Channel(100)->RelatedTargetsString(), "a b");

    // The call itself removes nothing, as the next line shows; each removal happens when its
    // result is read. Null gives no result, and the last "a" gives false because an equal target
    // is already gone, so three inputs yield two values.
    auto removals = analyzer.RemoveTargets({MakeItem("a", MakeTransition(100.1)), nullptr, a});
    EXPECT_EQ(analyzer.Targets()->size(), 2u);
    EXPECT_THAT(std::vector<bool>(removals.begin(), removals.end()), ElementsAre(true, false));
    EXPECT_EQ(Channel(100)->RelatedTargetsString(), "b");
    EXPECT_THAT(log.Take(), IsEmpty());

    b->set_CompoundName("renamed");
    Channel(100)->set_CompoundName("renamed");
    EXPECT_THAT(log.Take(), ElementsAre("Targets", "CompoundName", "CompoundName"));
}

TEST_F(Analysis, AChannelThatComesAfterItsTargetListsItOnlyOnAnExactMatch)
{
    // Here the targets come first. The link is then uneven: "near" lists the channel, but the
    // channel lists only "exact".
    const Item near = AddTarget("near", 100.1), exact = AddTarget("exact", 100);
    Open("A", {Flat(100)});
    EXPECT_THAT(near->RelatedTargets(), ElementsAre(Channel(100)));
    EXPECT_THAT(Channel(100)->RelatedTargets(), ElementsAre(exact));
}

TEST_F(Analysis, LibraryItemsNameEarlierAndLaterChannelsWhateverTheEnergy)
{
    Open("A", {Flat(100)});
    log.Take();
    const Item a = MakeCompound("a", Transition(100.1, 184.1, 60, Polarity::Positive)),
               b = MakeCompound("b", MakeTransition(200));
    LoadLibrary({});
    // The repeated compound and the item that is a target are left out. The links are not there
    // until the returned work is awaited, which is why the channel has no references on the next
    // line.
    const auto loading = analyzer.AddLibraryItems({a, b, a, MakeItem("target", MakeTransition(100))});
    EXPECT_FALSE(Channel(100)->HasRelatedReferences());
    Await(loading);
    EXPECT_THAT(log.Take(), ElementsAre("LibraryItems"));
    EXPECT_THAT(*analyzer.LibraryItems(), ElementsAre(a, b));

    // The channel at 200 comes after the library and still finds its compound. Library items,
    // unlike targets, do not list channels in return.
    Open("B", {Flat(200)});
    EXPECT_THAT(Channel(100)->RelatedTargets(), ElementsAre(a));
    EXPECT_THAT(Channel(200)->RelatedTargets(), ElementsAre(b));
    EXPECT_THAT(a->RelatedTargets(), IsEmpty());
}

TEST_F(Analysis, SelectingAChannelClearsTheTargetInChannelMode)
{
    Open("A", {Flat(100), Flat(200)});
    const Item target = AddTarget("a", 100);
    log.Take();
    EXPECT_FALSE(analyzer.SelectChannel(target));
    EXPECT_FALSE(analyzer.SelectTarget(Channel(100)));
    // Selecting the same target again succeeds but raises nothing more, so the log holds a single
    // set of notices.
    EXPECT_TRUE(analyzer.SelectTarget(target) && analyzer.SelectTarget(target));
    EXPECT_THAT(log.Take(), ElementsAre("GroupedAreasForSelectedTarget", "DisplayTimeWindow", "SelectedTarget"));

    // In target mode the target survives the selection of a channel; in channel mode, below, the
    // same selection clears it.
    analyzer.set_analyzerMode(Analyzer2::AnalyzerMode::Target);
    analyzer.SelectChannel(Channel(100));
    EXPECT_EQ(analyzer.SelectedTarget(), target);
    log.Take();

    analyzer.set_analyzerMode(Analyzer2::AnalyzerMode::Channel);
    // The flag is set on the item directly, and selecting another channel must still clear it.
    Channel(200)->set_IsSelected(true);
    EXPECT_TRUE(analyzer.SelectChannel(Channel(100)));
    EXPECT_THAT(log.Take(), ElementsAre(regrouped, "DisplayTimeWindow", "SelectedChannel", "SelectedTarget"));
    EXPECT_EQ(analyzer.SelectedTarget(), nullptr);
    EXPECT_FALSE(Channel(200)->IsSelected());
}

TEST_F(Analysis, RecomputesOneFileInTheBackgroundOrAllAtOnce)
{
    const File dataFile = Open("A", {Flat(100)});
    const Item target = AddTarget("a", 100);
    // The intensities change behind the analyzer's back, so stored areas stay old until something
    // recomputes them.
    dataFile->Kelvor()[0]->TraceData().set_Intensity({2, 2});
    dataFile->CalculateTotalArea();
    log.Take();

    Await(analyzer.CalculateAreaForDataFile(dataFile));
    EXPECT_THAT(log.Take(), ElementsAre(regrouped));
    // The background run renews the channel, 600 × 2 = 1200, but not the target, which keeps 120
    // from its two minutes at intensity 1. CalculateAllAreas then brings it to 240.
    EXPECT_EQ(ResultOf(Channel(100), dataFile).Area, 1200);
    EXPECT_EQ(ResultOf(target, dataFile).Area, 120);

    analyzer.CalculateAllAreas();
    EXPECT_EQ(ResultOf(target, dataFile).Area, 240);
    // The total does not survive CalculateAllAreas, although CalculateTotalArea ran before it.
    EXPECT_EQ(dataFile->TotalArea(), 0);
    analyzer.CalculateAreaForDataFile(dataFile); // still running when the analysis ends
}

TEST_F(Analysis, GroupsThePresentAreasByWordsInTheSampleNames)
{
    using Lists = std::vector<std::vector<double>>;
    Open("qc_1", {Flat(100, 1), Flat(100, 2), Flat(100.1, 9), Flat(200)});
    Open("Std QC", {Flat(100, 3)}, DataFileType::Standard, 1);
    analyzer.SelectChannel(Channel(100));
    analyzer.set_GroupingTags(std::make_shared<TagSet>(TagSet{"QC", "none"}));
    const auto groups = analyzer.GroupedAreas();
    // The tag matches whole words regardless of case, in "qc_1" as in "Std QC". Each file gives a
    // list with one area for each chromatogram of the channel; the one at 100.1 stays out.
    EXPECT_EQ(groups->At("QC")(), (Lists{{600, 1200}, {1800}}));
    EXPECT_EQ(groups->At("none")(), Lists());
    Channel(100)->MoveIntegrationTimeWindow(0, 1);
    // A group is a function that reads the areas when called. The groups fetched before the move
    // therefore give new values: one minute at intensity 1, 2 and 3 is 60, 120 and 180.
    EXPECT_EQ(groups->At("QC")(), (Lists{{60, 120}, {180}}));

    analyzer.SelectTarget(AddTarget("related", 100));
    // For a target the list of the standard comes first, unlike the channel's lists above. Its
    // window covers two minutes, so the areas are 120 per unit of intensity.
    EXPECT_EQ(analyzer.GroupedAreas()->At("QC")(), (Lists{{360}, {120, 240}}));
    // File qc_1 does hold data at 200, but this target does not belong to the selected channel at
    // 100, so it has neither groups nor a display range.
    analyzer.SelectTarget(AddTarget("unrelated", 200));
    EXPECT_EQ(analyzer.GroupedAreas()->At("QC")(), Lists());
    EXPECT_THAT(Display(), ElementsAre(0, 60, 0, 1));

    analyzer.DeselectTarget();
    analyzer.UpdateGroupedAreas();
    analyzer.UpdateDisplayRanges();
    // Without a target the groups are empty and do not fall back to those of the channel selected
    // above.
    EXPECT_THAT(*analyzer.GroupedAreas(), IsEmpty());
}

TEST_F(Analysis, TheDisplayShowsTheDataOrZoomsInOnTheWindow)
{
    const File dataFile = Open("A", {{MakeTransition(100), MakeTrace({4, 5, 5.5, 6, 7, 30}, {3, 10, 50, 10, 80, 1})}});
    // The trace now has two sets of intensities. The views below show the loaded ones, from 1 to
    // 80, except for DataContainingRegion, which shows these, from 2 to 20.
    dataFile->Kelvor()[0]->TraceData().set_Intensity({2, 2, 2, 2, 2, 20});
    analyzer.SelectChannel(Channel(100));
    const Item target = AddTarget("a", 100, 5, 6);
    analyzer.SelectTarget(target);
    EXPECT_THAT(Display(), ElementsAre(4, 30, 1, 80));

    log.Take();
    // The second call changes nothing and raises nothing. The first also announces the window
    // type, so "DisplayTimeWindow" comes twice.
    analyzer.set_IsInZoomMode(true);
    analyzer.set_IsInZoomMode(true);
    EXPECT_THAT(log.Take(),
                ElementsAre("DisplayTimeWindow", "CustomDisplayTimeWindowType", "DisplayTimeWindow", "IsInZoomMode"));
    // The intensity range is narrower than the time range: the 80 at 7 minutes lies within 4 to
    // 7.5 but does not raise the maximum above 50.
    EXPECT_THAT(Display(), ElementsAre(4, 7.5, 3, 50));

    // A window without width must still give a usable view. With the margin it stays at 4 to 7.5,
    // and only the type without margin shrinks it to 6 to 6.
    target->MoveIntegrationTimeWindow(6, 6);
    analyzer.IntegrationEndTimeDetermined();
    EXPECT_THAT(Display(), ElementsAre(4, 7.5, 3, 50));
    analyzer.set_CustomDisplayTimeWindowType(CustomDisplayTimeWindowType::IntegrationTimeWindow);
    EXPECT_THAT(Display(), ElementsAre(6, 6, 3, 50));
    analyzer.set_CustomDisplayTimeWindowType(CustomDisplayTimeWindowType::DataContainingRegion);
    EXPECT_THAT(Display(), ElementsAre(4, 30, 2, 20));

    // Clearing the mode also resets the window type, so the choice made above does not carry over
    // to the next zoom.
    analyzer.set_IsInZoomMode(std::nullopt);
    EXPECT_EQ(analyzer.CustomDisplayTimeWindowType(), CustomDisplayTimeWindowType::IntegrationTimeWindowWithMargin);
    EXPECT_THAT(Display(), ElementsAre(4, 30, 1, 80));
}

} // namespace
