/*
 * Checks the tab-separated tables that an analysis gives out, first through the bare table builder
 * and then through a whole analyzer. The fixture sets up data files, library compounds and targets
 * in a study, asks the analyzer for a table as one string, and compares it whole or by column.
 * Areas must be calculated before the result tables are read, since cells are filled from stored
 * areas. The later tests cover the transition lists for a confirmation run, where library
 * transitions are merged, given time windows and numbered by event.
 */
#include "KelvorLibraryUWP/io/TsvBuilder.h"
#include "platform/core/Culture.h"
#include "tests/support/Study.h"
#include "tests/support/Table.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using Text::TsvBuilder;

/// The table with bars for tabs, which is easier on the eye.
std::string Barred(std::string table)
{
    std::ranges::replace(table, '\t', '|');
    return table;
}

// Drops the title line. Without a line feed, find gives npos, and npos + 1 wraps to 0, so the
// whole text is kept; an empty table and one with titles alone therefore both give "".
std::string DataLines(const std::string& table)
{
    return Barred(table.substr(table.find('\n') + 1));
}

TEST(TsvBuilder, WritesEachRowsCellsInTheHeadersOrder)
{
    TsvBuilder builder;
    builder.SetHeader(std::make_shared<TsvBuilder::Header>(TsvBuilder::Header{{"b", "B"}, {"a", "A"}}));
    // A header without data gives no text at all, unlike the empty row list below, which gives the
    // title line.
    EXPECT_EQ(builder.ToString(), std::nullopt);

    // The builder shares this vector, so rows assigned after SetData still show up in the next
    // ToString.
    const auto rows = std::make_shared<std::vector<TsvBuilder::Row>>();
    builder.SetData(rows);
    EXPECT_EQ(builder.ToString(), "B\tA\n");
    *rows = {{{"a", "1"}, {"b", "2\n"}}, {{"a", "3"}, {"other", "4"}}, {}};
    // Cells follow the header, b before a. A missing key leaves a blank cell, a key without a
    // title ("other") is dropped, and the line feed inside "2\n" is written as it stands.
    EXPECT_EQ(builder.ToString(), "B\tA\n2\n\t1\n\t3\n\t\n");
}

struct Tables : testing::Test, Study {
    // Names the target after the number of targets so far, so the first is "0" and the next "1".
    void AddTargetOn(const Transition& transition, double start, double end)
    {
        analyzer.AddTarget(MakeItem(std::to_string(analyzer.Targets()->size()), transition, start, end));
    }

    // A trace of two points with equal intensity, so its area is simply intensity times duration.
    static Chromatogram Flat(const Transition& transition, double intensity, double start = 0, double end = 10)
    {
        return {transition, MakeTrace({start, end}, {intensity, intensity})};
    }

    // Fixes the decimal point for expected texts such as 100.075; a test that wants commas sets
    // its own culture on top.
    Platform::ScopedCulture english{"en_US"};
};

TEST_F(Tables, EachColumnHoldsItsOwnQuantity)
{
    // German numbers put a comma in each fraction, which shows that cells are written in the
    // current culture.
    const Platform::ScopedCulture german("de_DE");
    // Tab, line feed and carriage return are planted in the sample, compound and standard names,
    // because each would break a row; the expected cells have a space instead.
    const File dataFile = Open("A\tB", {{MakeTransition(700), MakeTrace({1, 2, 3, 4, 5, 6}, {1, 1, 5, 1, 1, 9})},
                                        Flat(Transition(600, 50), 1, 1, 6)});
    // Maps original time 0.5 to 1, so requested times and the "(actual)" ones differ: the target's
    // 2 to 5 is looked up at 1,5 to 4,5.
    dataFile->RefineRetentionTimeAnchor(0.5, 1);
    LoadLibrary({MakeCompound("PC\n34:1", MakeTransition(700))});
    // Differs a little from the channel 700>184.1@25 in all three values, so that the requested
    // and the actual columns can't be swapped unnoticed.
    const Item target = analyzer.AddTarget(MakeItem("t", Transition(700.1, 184, 25.5, Polarity::Positive), 2, 5));
    analyzer.SetNormalizedByTarget(target, analyzer.AddTarget(MakeItem("s\r", Transition(600, 50), 2, 4)));
    analyzer.CalculateAllAreas();
    dataFile->CalculateTotalArea();

    // Areas are in intensity times seconds: the flat trace from 1 to 6 minutes gives 5 * 60 = 300,
    // the other 13 * 60 = 780. Their sum is 1080, and 300 / 1080 in ppm is 277777,78. The
    // chromatogram totals 270 and 570 are a separate quantity and add up to 840.
    EXPECT_EQ(
        Barred(analyzer.ResultText()),
        "IsDeisotoped|SampleName|FileName|Target|PutativeCompoundNames|Polarity|MS2Type|Q1|Q1(actual)|Q3|Q3(actual)|CE|"
        "CE(actual)|Integration_StartTime|Integration_StartTime(actual)|Integration_EndTime|Integration_EndTime(actual)"
        "|"
        "Chromatogram_StartTime|Chromatogram_EndTime|Area|Sample_TotalArea|Fraction(ppm)|Chromatogram_TotalArea|"
        "Chromatograms_TotalArea|Chromatogram_MaxIntensity|Variant\n"
        "NotDeisotoped|A B|A B.kvd|(?)600>50||NotDefined|NotDefined|600|600|50|50|n.a.|n.a.|0|0|120|119,5|1|6|"
        "300|1080|277777,777777778|270|840|1|0\n"
        "NotDeisotoped|A B|A B.kvd|(+)700>184,1@25V|PC "
        "34:1|Positive|NotDefined|700|700|184,1|184,1|25|25|0|0|120|119,5|1|6|"
        "780|1080|722222,222222222|570|840|9|0\n");

    // From here the first column reads Deisotoped. Target t has area 240 and its standard s has
    // 120, hence the normalized area 2; s has no standard of its own and shows n.a. there.
    SwitchDeisotoping(true);
    EXPECT_EQ(Barred(analyzer.ResultTargetText()),
              "IsDeisotoped|SampleName|FileName|Target|InternalStandard|PutativeCompoundNames|Polarity|MS2Type|Q1|Q1("
              "actual)|Q3|"
              "Q3(actual)|CE|CE(actual)|Integration_StartTime|Integration_StartTime(actual)|Integration_EndTime|"
              "Integration_EndTime(actual)|Chromatogram_StartTime|Chromatogram_EndTime|Area|Height|Normalized_Area|"
              "Sample_TotalArea|Fraction(ppm)|Chromatogram_TotalArea|Chromatograms_TotalArea|Chromatogram_MaxIntensity|"
              "Variant\n"
              "Deisotoped|A B|A B.kvd|s |n.a.||NotDefined|NotDefined|600|600|50|50|n.a.|n.a.|2|1,5|4|3,5|1|6|"
              "120|1|n.a.|n.a.|n.a.|270|840|1|0\n"
              "Deisotoped|A B|A B.kvd|t|s |PC 34:1|Positive|NotDefined|700,1|700|184|184,1|25,5|25|2|1,5|5|4,5|1|6|"
              "240|5|2|n.a.|n.a.|570|840|9|0\n");
}

TEST_F(Tables, CellsWithoutAValueSaySo)
{
    // With no file loaded neither table has a data row.
    EXPECT_EQ(DataLines(analyzer.ResultText()) + DataLines(analyzer.ResultTargetText()), "");
    const Transition transition = MakeTransition(700);
    // Three traces of one transition, told apart by Variant: one without points, one with a single
    // point and one with negative intensity.
    Open("A", {{transition, MakeTrace({}, {})}, {transition, MakeTrace({2}, {7})}, Flat(transition, -1)})
        ->CalculateTotalArea();

    const std::string table = analyzer.ResultText();
    EXPECT_THAT(Column(table, "Variant"), ElementsAre("0", "1", "2"));
    // Traces with no point or one point have area 0, whereas the negative trace has no usable area
    // and says n.a., although its maximum is still printed as -1.
    EXPECT_THAT(Column(table, "Area"), ElementsAre("0", "0", "n.a."));
    EXPECT_THAT(Column(table, "Fraction(ppm)"), ElementsAre("0", "0", "n.a."));
    EXPECT_THAT(Column(table, "Chromatogram_EndTime"), ElementsAre("n.a.", "2", "10"));
    EXPECT_THAT(Column(table, "Chromatogram_MaxIntensity"), ElementsAre("n.a.", "7", "-1"));
}

TEST_F(Tables, ConfirmationMergesTheLibraryTransitionsOfEachTargetsCompounds)
{
    Open("A", {Flat(MakeTransition(100), 1)});
    // The target at 100 leads to the compounds a and "b\tc", and the name a then brings in that
    // compound's other transitions, at 100.3, 90 and 80. The compound at 500 shares neither and
    // stays out.
    LoadLibrary({MakeCompound("a", MakeTransition(100)), MakeCompound("b\tc", MakeTransition(100.15)),
                 MakeCompound("a", MakeTransition(100.3)),
                 MakeCompound("a", Transition(90, 50, 30, Polarity::Negative)), MakeCompound("a", Transition(80, 40)),
                 MakeCompound("elsewhere", MakeTransition(500))});
    EXPECT_EQ(analyzer.ConfirmationMRMTransitions(), "");

    // Added out of order on purpose: 1 to 2 and 2 to 3 touch and become one window 1 to 3, while
    // 3.5 to 4 stays separate.
    AddTargetOn(MakeTransition(100), 3.5, 4);
    AddTargetOn(MakeTransition(100), 1, 2);
    AddTargetOn(MakeTransition(100), 2, 3);
    // 100 and 100.15 merge into their mean 100.075 and join their names; 100.3 keeps its own row.
    // Ret. Time is the middle of the window, (3.5 + 4) / 2 = 3.75. The energy is negative for
    // positive polarity, positive for negative polarity and 0 when unset. The 80>40 rows get
    // events of their own even though their printed polarity and windows match those of events 1
    // and 2.
    EXPECT_EQ(Barred(analyzer.ConfirmationMRMTransitions()),
              "Name|Polarity|m/z(1)|m/z(2)|Target Collision Energy|Start Time|End Time|Ret. Time|Target Pause Time|"
              "Target Dwell Time|Type|Acquisition Mode|Event\n"
              "a b c|0|100.075|184.1|-25|1|3|2|1|1|3|15|1\n"
              "a|0|100.3|184.1|-25|1|3|2|1|1|3|15|1\n"
              "a b c|0|100.075|184.1|-25|3.5|4|3.75|1|1|3|15|2\n"
              "a|0|100.3|184.1|-25|3.5|4|3.75|1|1|3|15|2\n"
              "a|1|90|50|30|1|3|2|1|1|3|15|3\n"
              "a|1|90|50|30|3.5|4|3.75|1|1|3|15|4\n"
              "a|0|80|40|0|1|3|2|1|1|3|15|5\n"
              "a|0|80|40|0|3.5|4|3.75|1|1|3|15|6\n");
}

TEST_F(Tables, AnEventHoldsAtMost32Transitions)
{
    Open("A", {Flat(MakeTransition(100), 1)});
    ItemList library;
    // Steps of 1 in Q1 keep the 33 transitions from merging, and the shared name ties all of them
    // to the one target at 100.
    for (int i = 0; i < 33; ++i)
        library.push_back(MakeCompound("a", MakeTransition(100 + i)));
    LoadLibrary(library);
    AddTargetOn(MakeTransition(100), 1, 2);

    // The first 32 rows fill event 1, and the 33rd opens event 2 although window and polarity are
    // the same.
    std::vector<std::string> events(32, "1");
    events.push_back("2");
    EXPECT_EQ(Column(analyzer.ConfirmationMRMTransitions(), "Event"), events);
}

TEST_F(Tables, TheOlderConfirmationStartsFromTheIntenseChannels)
{
    EXPECT_EQ(DataLines(analyzer.ConfirmationMRMTransitionsOldVersion()), "");
    Open("A",
         {Flat(MakeTransition(100), 20000, 2, 5), Flat(Transition(100.1, 184.1, 26, Polarity::Positive), 15000, 3, 8),
          Flat(MakeTransition(200), 30000), Flat(MakeTransition(300), 10000), Flat(MakeTransition(400), 99999)});
    // Replaces the range of the trace, 0 to 10, by 4 to 6, which the row for b must show.
    Channel(200)->MoveIntegrationTimeWindow(4, 6);
    LoadLibrary({MakeCompound("a", MakeTransition(100)),
                 MakeCompound("a", Transition(100, 184.1, 60, Polarity::Positive)),
                 MakeCompound("a", MakeTransition(150)), MakeCompound("b", MakeTransition(200)),
                 MakeCompound("faint", MakeTransition(300))});
    // The channels at 100 and 100.1 merge: Q1 100.05, energy 25.5 and the span 2 to 8 of both
    // traces. The library's 150 takes over that window without having a channel. Intensity 10000
    // is too low for a row while 15000 is enough, and 400 has no compound, so it gets none however
    // intense it is.
    EXPECT_EQ(DataLines(analyzer.ConfirmationMRMTransitionsOldVersion()),
              "b|0|200|184.1|-25|4|6|5|1|1|3|15|1\n"
              "a a a a|0|100.05|184.1|-25.5|2|8|5|1|1|3|15|2\n"
              "a|0|150|184.1|-25|2|8|5|1|1|3|15|3\n");
}

} // namespace
