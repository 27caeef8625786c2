/*
 * Checks that the window, the bars and the copied tables agree after each change to targets,
 * internal standards, sample levels and anchors. The fixture opens three samples with known peaks
 * and chooses the analyte's channel, so a test starts with a channel selected and no target. Tests
 * then type, drag or push buttons through the analyst and compare Zone, Bars and the tables with
 * areas calculated from the same peaks. Window bounds often lie on an apex, where half the area is
 * expected and a small shift shows clearly.
 */
#include "Kelvor/view_models/MainViewModel.h"
#include "tests/scenarios/Scenario.h"

// Targets, standards and anchors: the screen and the tables show the present state after every step.

using namespace Driver;
using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Expected where a ratio has no divisor. NaN is unequal to itself, so a plain == would not do for
// such bars.
constexpr double Absent = std::numeric_limits<double>::quiet_NaN();

/// Three samples with an analyte on 700 and a standard on 800, which the last one lacks. The second elutes late.
class Quantification : public Scenario {
protected:
    static constexpr const char* Names[] = {"A", "B", "C"};
    static constexpr Peak Analyte[] = {{5, 1000, 0.2}, {5.3, 3000, 0.2}, {5, 2000, 0.2}};
    // The widths are equal, so areas are in proportion to the second numbers: 1000 / 500 = 2 for
    // A, 3000 / 600 = 5 for B, and no ratio for C, whose standard is 0.
    static constexpr Peak Standard[] = {{3, 500, 0.2}, {3.3, 600, 0.2}, {3, 0, 0.2}};

    Quantification()
    {
        for (std::size_t s = 0; s < std::size(Names); ++s)
            paths.push_back(WriteSample(Names[s], {{700, Analyte[s]}, {800, Standard[s]}}));
        analyst->OpenFiles(paths);
        analyst->ChooseChannel(Channel(700));
    }

    // One area of the analyte for each sample, in the order of the panels. The same bounds are
    // used for all three, so this does not hold once an anchor has shifted them.
    static std::vector<double> AreasBetween(double start, double end)
    {
        std::vector<double> areas;
        for (const Peak& peak : Analyte)
            areas.push_back(AreaBetween(peak, start, end));
        return areas;
    }

    std::string TextInRow(std::size_t row, const std::string& control) const
    {
        return TextOf(analyst->TargetControl(row, control));
    }

    std::vector<std::string> paths;
};

TEST_F(Quantification, ATypedWindowShowsAtOnceAndADraggedOneInItsBoxes)
{
    analyst->Enter("Selection start", "5");
    analyst->Enter("Selection end", "8");
    EXPECT_EQ(Zone(), TimeRange(5, 8));
    ExpectBars(AreasBetween(5, 8));

    analyst->Push("Add target");
    analyst->Enter("Target start", "2");
    analyst->Enter("Target end", "5.1");
    EXPECT_EQ(Zone(), TimeRange(2, 5.1));
    ExpectBars(AreasBetween(2, 5.1));
    // Text that is no number must change neither the window nor stay in the box.
    analyst->Enter("Target end", "soon");
    EXPECT_EQ(Zone(), TimeRange(2, 5.1));
    EXPECT_EQ(TextOf("Target end"), "5.1");

    analyst->DragWindow(0, 5.2, 9);
    // Compared without tolerance, so a dragged bound may hold no more digits than its box shows.
    EXPECT_EQ(TimeRange(std::stod(TextOf("Target start")), std::stod(TextOf("Target end"))), Zone());

    // The editor is the channel's still, and the channel comes back when its last target goes.
    analyst->Enter("Selection end", "7");
    // The target, dragged to about 9, is still the item shown; the 7 just typed went to the
    // channel behind it.
    EXPECT_GT(Zone().end, 8.9);
    analyst->Push("Remove target");
    EXPECT_THAT(FindAll("Target name"), IsEmpty());
    // The 5 was typed at the start of the test, the 7 while the target was shown.
    EXPECT_EQ(Zone(), TimeRange(5, 7));
    ExpectBars(AreasBetween(5, 7));
}

TEST_F(Quantification, ACopyButtonCommitsWhatIsBeingTyped)
{
    // ReplaceText leaves the text in the box without Return, so the copy itself has to commit it.
    // An end at A's apex, 5, gives half the peak.
    ReplaceText("Selection end", "5");
    EXPECT_THAT(analyst->CopyChannelResults().RowOf(Channel(700), "A").Number("Area"), IsAbout(Analyte[0].Area() / 2));

    analyst->Push("Add target");
    ReplaceText("Target name", "Renamed");
    // Still half the area, because the new target took over the channel's window.
    EXPECT_THAT(analyst->CopyTargetResults().RowOf("Renamed", "A").Number("Area"), IsAbout(Analyte[0].Area() / 2));
    ReplaceText("Target end", "9");
    EXPECT_THAT(analyst->CopyTargetResults().RowOf("Renamed", "A").Number("Area"), IsAbout(Analyte[0].Area()));

    ReplaceText("Target start", "1.25");
    analyst->SaveTargets(folder.File("saved").Path());
    EXPECT_EQ(Table(folder.File("saved.tdf").OpenForRead()->ReadToEnd()).Rows().at(0).Number("IntegrationStartTime"),
              1.25);
}

TEST_F(Quantification, StandardsTypesAndLevelsReachTheBarsAtOnce)
{
    analyst->LoadTargets(WriteTargets({"Analyte\t700\t3\t7", "Spike\t800\t1\t5"}));
    EXPECT_THAT(analyst->ListedTargets(), ElementsAre("Analyte"));
    analyst->ChooseChannel(Channel(800));
    analyst->MarkAsStandard(0);
    analyst->ChooseChannel(Channel(700));
    // The standard was marked on channel 800, and is chosen here from a row of channel 700.
    analyst->ChooseStandard(0, "Spike");
    ExpectBars({2, 5, Absent});
    const Table table = analyst->CopyTargetResults();
    EXPECT_THAT(table.RowOf("Analyte", "B").Number("Normalized_Area"), IsAbout(5));
    EXPECT_EQ(table.RowOf("Analyte", "C")["Normalized_Area"], "n.a.");

    for (const auto& [panel, level] : {std::pair(0, 20), std::pair(1, 50)}) {
        analyst->SetSampleType(panel, DataFileType::Standard);
        analyst->SetLevel(panel, level);
    }
    ExpectBars({20, 50, Absent});
    // Levels 20 and 80 are no longer in proportion to the ratios 2 and 5, and the bars must follow
    // all the same.
    analyst->SetLevel(1, 80);
    ExpectBars({20, 80, Absent});
    for (const std::size_t panel : {0, 1})
        analyst->SetSampleType(panel, DataFileType::Blank);
    ExpectBars({2, 5, Absent});

    // A standard that is removed divides nothing any more.
    analyst->ChooseChannel(Channel(800));
    analyst->SelectTarget(0);
    analyst->Push("Remove target");
    analyst->ChooseChannel(Channel(700));
    // Brings back the target as the item shown, so that the bars are those of its window from 3 to
    // 7.
    analyst->SelectTarget(0);
    EXPECT_EQ(TextInRow(0, "Internal standard"), "");
    ExpectBars(AreasBetween(3, 7));
}

TEST_F(Quantification, OnlyAChoiceInItsOwnRowGivesATargetAStandard)
{
    analyst->LoadTargets(WriteTargets({"T0\t700\t1\t5", "T1\t700\t2\t6", "T2\t700\t3\t7", "T3\t700\t4\t8"}));
    analyst->MarkAsStandard(0);
    analyst->MarkAsStandard(3);
    // T0 is both a standard for T1 and a target with the standard T3, so the two choices would
    // show if they were mixed up.
    analyst->ChooseStandard(1, "T0");
    analyst->ChooseStandard(0, "T3");

    // These change the list of targets, what its boxes offer or how far it is scrolled, and none
    // chooses a standard. Filling a box anew must not pass for a choice.
    const std::function<void()> rebuilds[] = {
        [&] { analyst->Enter(analyst->TargetControl(2, "Target name"), "Plain"); },
        [&] { analyst->MarkAsStandard(2); },
        [&] { analyst->LoadTargets(WriteTargets({"T4\t700\t5\t9"})); },
        [&] { analyst->ChooseFromMenu(0, "Detect Features"); },
        [&] { Wheel("Targets of the channel", 20), Wheel("Targets of the channel", -20); },
        [&] { analyst->Push("Add target"); },
    };
    // The changes add up, since nothing is undone between rounds. New rows come after the first
    // two, so rows 0 and 1 keep their standards and the others must have none.
    for (const auto& rebuild : rebuilds) {
        analyst->SelectTarget(2);
        rebuild();
        const Table table = analyst->CopyTargetResults();
        const auto names = analyst->ListedTargets();
        for (std::size_t row = 0; row < names.size(); ++row) {
            const std::string standard = row == 0 ? "T3" : row == 1 ? "T0" : "";
            SCOPED_TRACE(names[row] + " after rebuild " + std::to_string(&rebuild - rebuilds));
            EXPECT_EQ(TextInRow(row, "Internal standard"), standard);
            EXPECT_EQ(table.RowOf(names[row], "A")["InternalStandard"], standard.empty() ? "n.a." : standard);
        }
    }
}

TEST_F(Quantification, AnAnchorAlignsThePanelsAndTheBarsAtOnce)
{
    analyst->Enter("Selection start", "4");
    analyst->Enter("Selection end", "6");
    analyst->Push("Add target");
    // The mean of the apexes: (5 + 5.3 + 5) / 3 = 5.1.
    analyst->Enter("Target start", "5.1");
    analyst->Enter("Target end", "8");

    // The apexes meet at their mean, which is where the target's window starts.
    analyst->Push("Add anchor");
    EXPECT_THAT(analyst->PanelViewModel(1).cg().AnchorPoints(), ElementsAre(IsAbout(5.3)));
    EXPECT_NEAR(Zone().start, 5.1, 0.005);
    EXPECT_THAT(std::stod(TextOf("Target start")), IsAbout(Zone().start));
    const Table table = analyst->CopyTargetResults();
    const std::vector<double> bars = Bars();
    for (std::size_t s = 0; s < std::size(Names); ++s) {
        const auto row = table.Where({{"SampleName", Names[s]}}).at(0);
        // The table gives the start in the sample's own time, so the common 5.1 turns back into 5,
        // 5.3 and 5. The window then begins at each apex and holds half the peak.
        EXPECT_NEAR(row.Number("Integration_StartTime(actual)"), Analyte[s].time, 0.005) << Names[s];
        EXPECT_NEAR(bars.at(s) / Analyte[s].Area(), 0.5, 0.02) << Names[s];
        EXPECT_DOUBLE_EQ(std::round(bars.at(s)), std::round(row.Number("Area"))) << Names[s];
    }
}

TEST_F(Quantification, DetectedTargetsAndAveragedSamplesAppearAtOnce)
{
    analyst->ChooseFromMenu(1, "Detect Features");
    analyst->SelectTarget(0);
    const TimeRange detected = Zone();
    EXPECT_NEAR((detected.start + detected.end) / 2, Analyte[1].time, 0.1);

    analyst->Enter("Target start", "1");
    analyst->Enter("Target end", "9");
    analyst->Push("Average");
    EXPECT_EQ(Find("Averaged"), analyst->Panel(3));
    EXPECT_EQ(Zone(), TimeRange(1, 9));
    // Three bars belong to the samples, which leaves four for the averaged one.
    ASSERT_EQ(Bars().size(), 7u);
    // The mean of the analyte, (1000 + 3000 + 2000) / 3 = 2000, equals the third sample's peak.
    EXPECT_THAT(Bars()[3], IsAbout(Analyte[2].Area()));
}

TEST_F(Quantification, OfTwoSavedAnchorsWithOneCorrectedTimeTheFirstCounts)
{
    // Both anchors share these columns, and so the transition and the file; they differ in the
    // original time added below.
    const std::string anchorOfA =
        "RetentionTimeAnchorPoint\t\t700\t184.1\t25\tPositive\t\t\t" + analyst->PanelViewModel(0).DataFile()->GUID();
    const auto file = folder.Write("anchored.tdf", "Type\tName\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\t"
                                                   "IntegrationEndTime\tDataFileID\tOriginalTime\tTransformedTime\n"
                                                   "Target\tT\t700\t184.1\t25\tPositive\t4\t6\t\t\t\n" +
                                                       anchorOfA + "\t4.5\t4\n" + anchorOfA + "\t3.5\t4\n");
    analyst->LoadTargets(file.Path());
    // The target starts at the corrected time 4, which the first anchor maps to 4.5 in A. Had the
    // second counted, the box would show 3.5.
    EXPECT_EQ(TextOf("Target start"), "4.5");
}

} // namespace
