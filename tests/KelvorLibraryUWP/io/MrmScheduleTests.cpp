/*
 * Follows a channel table from text or stream through the schedule to grouped events and segments
 * and back to text. Loading fixes the column titles and appends channels; grouping then packs
 * channels into events and events into segments, and it must run before the table can be written.
 * Clearing drops titles, channels and groups together. Channels keep their values as text cells,
 * so many checks compare exact spelling as well as numbers.
 */
#include "KelvorLibraryUWP/io/MrmSchedule.h"

#include "KelvorLibraryUWP/io/TsvReader.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Text.h"
#include "tests/support/Await.h"
#include "tests/support/Builders.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using namespace Kelvor::Shimadzu;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

const std::string titles = "Name\tm/z(1)\tm/z(2)\tStart Time\tEnd Time\tPolarity\tTarget Collision Energy";
// Polarity 0 is positive and 1 negative. The energy cell carries a sign, while the transition read
// from it holds 25.
const std::string rowA = "A\t100\t50.0\t1\t5\t0\t-25";
const std::string rowB = "B\t200\t60.0\t1\t5\t1\t30";

Texts Names(const MrmChannelList& channels)
{
    Texts names;
    for (const auto& channel : channels)
        names.push_back(channel->Name());
    return names;
}

/// Adds channels of different precursors.
void AddChannels(MrmSchedule& schedule, int count, const std::string& start, const std::string& end, int polarity = 0)
{
    std::string table = titles;
    for (int i = 0; i < count; ++i) {
        // The schedule grows only at the load below, so its size is a fixed offset here and
        // repeated calls continue the numbering without reusing a precursor.
        const std::string q1 = std::to_string(100 + schedule.Channels().size() + i);
        table += "\n" + Platform::Join(Texts{q1, q1, "50", start, end, std::to_string(polarity), "20"}, "\t");
    }
    // A failure here ends this helper but not the test that called it.
    ASSERT_THAT(schedule.LoadChannelsFromString(table), IsEmpty());
}

/// Each segment as "start-end:" and its events' sizes, with the end as its last channel's cell has it.
Texts Layout(const MrmSchedule& schedule)
{
    Texts layout;
    for (const Segment& segment : schedule.Segments()) {
        const auto& last = *segment.Events().back()->Channels().back();
        // Grouping may move a segment's end, and the channels' own cells must move with it.
        EXPECT_TRUE(last.EndTime() == segment.EndTime());
        layout.push_back(segment.StartTime().ToString() + "-" + last.Parameters().At("End Time") + ":");
        for (const auto& event : segment.Events())
            layout.back() += " " + std::to_string(event->Channels().size());
    }
    return layout;
}

TEST(MrmChannel, IsCompletedWithDefaultsBehindTheTablesOwnColumns)
{
    const auto channel = MrmChannel::CreateMrmChannelFromParams({{"Comment", " as is "},
                                                                 {"m/z(2)", " 7"},
                                                                 {"Type", "1"},
                                                                 {"m/z(1)", "1,000.50"},
                                                                 {"Subclass", "PC"},
                                                                 {"Polarity", "+1"},
                                                                 {"Event", "x"},
                                                                 {"Target Dwell Time", "x"}});
    ASSERT_TRUE(channel);
    // Event, Class and Subclass lead, then come the table's columns in their order, then defaults
    // for what it lacked. Numbers are tidied but keep their scale, unreadable ones fall back to a
    // default, type 1 becomes 3, and free text keeps its spaces.
    const MrmChannel::Cells expected = {{"Event", "0"},
                                        {"Class", ""},
                                        {"Subclass", "PC"},
                                        {"Comment", " as is "},
                                        {"m/z(2)", "7"},
                                        {"Type", "3"},
                                        {"m/z(1)", "1000.50"},
                                        {"Polarity", "1"},
                                        {"Target Dwell Time", "0"},
                                        {"Name", ""},
                                        {"Target Collision Energy", "0"},
                                        {"Start Time", "0"},
                                        {"End Time", "0"},
                                        {"Target Pause Time", "10"},
                                        {"Ret. Time", "0.001"},
                                        {"Acquisition Mode", "15"},
                                        {"Event Time", "0.001"}};
    EXPECT_EQ(channel->Parameters(), expected);
}

TEST(MrmChannel, PropertiesAreViewsOfTheCells)
{
    MrmChannel channel;
    EXPECT_THROW(channel.Q1(), Platform::LookupError);

    channel.set_Transition(Transition(0.1 + 0.2, 184.1, Polarity::Negative));
    const MrmChannel::Cells expected = {
        {"m/z(1)", "0.3"}, {"m/z(2)", "184.1"}, {"Target Collision Energy", "-1"}, {"Polarity", "1"}};
    EXPECT_EQ(channel.Parameters(), expected);
    // Setting a transition fills just four cells, which is not yet a whole channel.
    EXPECT_THROW(MrmChannel::CheckIntegrity(channel), Platform::LookupError);

    channel.set_Parameters({{"m/z(1)", "x"}, {"Event", "1.5"}, {"Target Collision Energy", "x"}});
    EXPECT_THROW(channel.Q1(), Platform::FormatError);
    EXPECT_THROW(channel.Event(), Platform::FormatError);
    // An unreadable energy reads as 0, whereas an unreadable mass or event number throws.
    EXPECT_TRUE(channel.CE() == Decimal(0));
}

TEST(MrmChannel, EqualsByTransitionAndTimesAlone)
{
    MrmSchedule schedule;
    // The second row differs from the first in name, in spelling and in the sign of its energy,
    // and still equals it. The third differs in its end time alone.
    schedule.LoadChannelsFromString(titles + "\n" + rowA + "\nB\t100.0\t50\t1.0\t5\t0\t25\nA\t100\t50.0\t1\t6\t0\t-25");
    const auto& channels = schedule.Channels();
    EXPECT_TRUE(channels.at(0)->Equals(channels.at(1).get()));
    EXPECT_FALSE(channels.at(0)->Equals(channels.at(2).get()));
    EXPECT_FALSE(channels.at(0)->Equals(nullptr));
}

TEST(MrmSchedule, ReadsWhateverTheLineEndsAndPassesOverRowsThatMakeNoChannel)
{
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        // In turn: a trailing tab in the titles, a blank line, a row one cell short, a polarity
        // that is no number, a negative mass, and a surplus cell. The last does not cost B its
        // place.
        const Texts lines = {titles + "\t",
                             rowA,
                             "",
                             "short\t100\t50\t1\t5\t0",
                             "no polarity\t100\t50\t1\t5\t+\t20",
                             "no mass\t-100\t50\t1\t5\t0\t20",
                             rowB + "\textra"};
        MrmSchedule schedule;
        EXPECT_THAT(schedule.LoadChannelsFromString(Platform::Join(lines, ending)), IsEmpty());
        ASSERT_THAT(Names(schedule.Channels()), ElementsAre("A", "B"));
        EXPECT_EQ(schedule.Channels()[0]->Transition(), Transition(100, 50, 25, Polarity::Positive));
        // A and B have opposite polarities and could not share an event, so this figure is not the
        // number that grouping would give.
        EXPECT_EQ(schedule.CalculatedEventNumbersFromChannels(), 1);
    }
}

TEST(MrmSchedule, ReportsAndForgetsARejectedTitleLine)
{
    const std::string missing = "Error: Required Header Item(s) Not Found";
    // A surplus title gives the same message as a missing one, as with Q1 beside m/z(1). An empty
    // title is accepted at the end of the line, but not with Unit behind it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "No Input"},
        {"\t\t\n", missing},
        {titles + "\tQ1\n", missing},
        {titles + "\t\tUnit\n", missing},
        {"Name\tQ1\tQ3\tStart Time\tEnd Time\tCE\n", missing},
        {titles + "\tName\n" + rowB + "\tB", "Error: Header Items Redundant"},
    };
    for (const auto& [text, message] : cases) {
        MrmSchedule schedule;
        EXPECT_THAT(schedule.LoadChannelsFromString(text), ElementsAre(message)) << text;
        // Loading again into the same schedule shows that the refused titles were not kept;
        // otherwise this title line would be skipped as a repeat.
        EXPECT_THAT(schedule.LoadChannelsFromString(titles + "\n" + rowA), IsEmpty()) << text;
        EXPECT_THAT(Names(schedule.Channels()), ElementsAre("A")) << text;
    }
}

TEST(MrmSchedule, TheFirstTitlesApplyUntilItIsCleared)
{
    MrmSchedule schedule;
    schedule.LoadChannelsFromString(titles + "\n" + rowA);
    // Once titles are known, the first line of a later text is skipped unread.
    EXPECT_THAT(schedule.LoadChannelsFromString("anything\n" + rowB), IsEmpty());
    EXPECT_THAT(Names(schedule.Channels()), ElementsAre("A", "B"));

    // Groups first, so that there are events and segments for Clear to remove.
    schedule.AssignChannelsToEvents();
    schedule.Clear();
    // With the titles gone, the first line is read as titles again and refused.
    EXPECT_EQ(schedule.LoadChannelsFromString("anything\n" + rowB).size(), 1u);
    EXPECT_TRUE(schedule.Channels().empty() && schedule.Events().empty() && schedule.Segments().empty());
}

TEST(MrmSchedule, ShortTitlesSupplyTheirValuesAndAreWrittenAsTheInstruments)
{
    MrmSchedule shortTitles, fullTitles;
    shortTitles.LoadChannelsFromString("Name\tQ1\tQ3\tStart Time\tEnd Time\tPolarity\tCE\n" + rowA);
    fullTitles.LoadChannelsFromString(titles + "\n" + rowA);
    ASSERT_EQ(shortTitles.Channels().size(), 1u);
    EXPECT_EQ(shortTitles.Channels()[0]->Parameters(), fullTitles.Channels().at(0)->Parameters());
}

TEST(MrmSchedule, TheFileReadTellsWhetherItSucceededAndClosesTheStream)
{
    // A byte order mark is skipped. The short titles that the string loader takes are refused
    // here, so the two ways in are not interchangeable.
    const std::pair<std::string, bool> cases[] = {
        {"\xEF\xBB\xBF" + titles + "\n" + rowA + "\n", true},
        {"", false},
        {"Name\tQ1\tQ3\tStart Time\tEnd Time\tPolarity\tCE\n" + rowA, false},
        {"Name\tm/z(1)\tm/z(2)\ta\tb\tc\td\n" + rowA, false},
    };
    for (const auto& [text, succeeds] : cases) {
        MrmSchedule schedule;
        const auto stream = std::make_shared<Platform::MemoryStream>(text);
        EXPECT_EQ(Testing::Await(schedule.LoadChannelsFromFileStream(stream)), succeeds) << text;
        EXPECT_EQ(schedule.Channels().size(), succeeds ? 1u : 0u);
        EXPECT_TRUE(stream->IsClosed());
        // The stream is closed by now, and reading it again reports failure without throwing.
        EXPECT_FALSE(Testing::Await(schedule.LoadChannelsFromFileStream(stream)));
    }
}

TEST(MrmSchedule, KnowsTheCollisionEnergyOfAUniqueChannelOnly)
{
    MrmSchedule schedule;
    schedule.LoadChannelsFromString(titles + "\n" + rowA + "\n" + rowB + "\n" + rowB);
    // Nothing has been grouped, so no event 9 exists, and the energy is found by masses and
    // polarity. The mass 1000 with one decimal is 100.0 and matches the cell 100.
    EXPECT_EQ(schedule.CollisionEnergyFromEvent(9, Decimal(1000, 1), Decimal(50), Polarity::Positive), 25);
    EXPECT_EQ(schedule.CollisionEnergyFromEvent(0, Decimal(100), Decimal(50), Polarity::Negative), -1);
    // Two channels fit, and -1 is returned without choosing between them.
    EXPECT_EQ(schedule.CollisionEnergyFromEvent(0, Decimal(200), Decimal(60), Polarity::Negative), -1);
}

TEST(MrmSchedule, AFullTableSurvivesReadingGroupingAndWriting)
{
    const Texts allTitles = MrmChannelConstant::ShimadzuHeaderItems();
    ASSERT_EQ(allTitles.size(), 49u);
    // These cells hold what completion and grouping would write anyway, such as type 3 and event
    // 1, so they come back unchanged.
    MrmChannel::Cells row = {{"Event", "1"},          {"Class", "脂質"},        {"Subclass", ""},
                             {"Type", "3"},           {"Polarity", "0"},        {"Acquisition Mode", "15"},
                             {"Event Time", "0.001"}, {"Comment", " \"a\", b "}};
    for (const std::string& title : allTitles) {
        if (!row.Contains(title))
            row[title] = std::to_string(row.size()) + ".500";
    }
    row["Target Collision Energy"] = "-25.0";
    Texts header, cells;
    for (const auto& [title, cell] : row) {
        header.push_back(title);
        cells.push_back(cell);
    }
    const std::string table = Platform::Join(header, "\t") + "\r\n" + Platform::Join(cells, "\t") + "\r\n";

    MrmSchedule schedule;
    EXPECT_THAT(schedule.LoadChannelsFromString(table), IsEmpty());
    // There is nothing to write before grouping.
    EXPECT_FALSE(schedule.TabSeparatedString());
    schedule.AssignChannelsToEvents();
    EXPECT_EQ(schedule.TabSeparatedString(), table);
}

TEST(MrmGrouping, FillsEventsAndSegmentsAndKeepsTheirWindowsApart)
{
    for (const bool splitting : {false, true}) {
        MrmSchedule schedule;
        const auto group = [&] {
            return splitting ? schedule.AssignChannelsToEvents(Texts()) : schedule.AssignChannelsToEvents();
        };
        EXPECT_EQ(group(), 0);

        AddChannels(schedule, 40, "2", "3");
        AddChannels(schedule, 5 * 32, "1", "10");
        AddChannels(schedule, 1, "1", "10.0015");
        AddChannels(schedule, 13, "1.0", "10", 1); // 64 + 13 channels and 3 events are just 80
        // At 32 channels per event, 160 make five events, 40 make two, and the single channel and
        // the 13 negative ones make one each.
        EXPECT_EQ(group(), 9);
        // Channels plus events may reach 80 in a segment. Two full events make 66 and a third
        // would make 99, so the 13 fill up the first segment and the other full events move on.
        // Segments with the same window are told apart by ends 0.001 later, and the end of 10.0015
        // is pushed to 10.003, behind those already used.
        EXPECT_THAT(Layout(schedule),
                    ElementsAre("1-10: 32 32 13", "1-10.001: 32 32", "1-10.002: 32", "1-10.003: 1", "2-3: 32 8"));
    }
}

TEST(MrmGrouping, NumbersEventsByPolarityAndTimeUnlessSplitting)
{
    // The refused row matches early in masses, times and polarity but not in collision energy. It
    // stays among the channels but is not written, hence three rows for four channels.
    const std::string table = titles + "\tEvent\n"
                                       "negative\t100\t50\t0\t5\t1\t20\t7\n"
                                       "late\t100\t50\t2\t5\t0\t20\t7\n"
                                       "early\t100\t50\t1\t5\t0\t20\t7\n"
                                       "refused\t100.0\t50\t1\t5\t0\t35\t7\n";
    MrmSchedule schedule;
    schedule.LoadChannelsFromString(table);
    const auto writtenColumn = [&](std::size_t column) {
        return Text::TsvReader::ReadTsv2(schedule.TabSeparatedString().value()).value().columns.at(column);
    };

    EXPECT_EQ(schedule.AssignChannelsToEvents(Texts()), 3);
    // Splitting leaves the event numbers of the table as they were; the plain grouping below
    // renumbers from 1.
    EXPECT_THAT(writtenColumn(0), ElementsAre("7", "7", "7"));
    EXPECT_THAT(Names(schedule.Channels()), ElementsAre("early", "refused", "late", "negative"));

    schedule.Clear();
    schedule.LoadChannelsFromString(table);
    EXPECT_EQ(schedule.AssignChannelsToEvents(), 3);
    EXPECT_THAT(writtenColumn(0), ElementsAre("1", "2", "3"));
    // Column 3 is the name, because Event, Class and Subclass are written ahead of it.
    EXPECT_THAT(writtenColumn(3), ElementsAre("early", "late", "negative"));
    // Grouping reorders the schedule's own channels, and here the later start comes first,
    // although the events are written in rising order.
    EXPECT_THAT(Names(schedule.Channels()), ElementsAre("late", "early", "refused", "negative"));
}

TEST(MrmEvent, HoldsOnePolarityAndOrdersByItFirst)
{
    MrmSchedule schedule;
    schedule.LoadChannelsFromString(titles + "\n" + rowA + "\nnegative\t100\t50\t1\t5\t1\t25");
    const auto& positive = schedule.Channels().at(0);
    const auto& negative = schedule.Channels().at(1);

    // The window of 8 to 9 does not cover the channels' 1 to 5, and the positive one is still
    // taken: a differing time is no ground for refusal.
    MrmEvent event(Polarity::Positive, Decimal(8), Decimal(9));
    EXPECT_FALSE(event.AddChannel(negative));
    EXPECT_TRUE(event.AddChannel(positive));
    EXPECT_EQ(event.RemoveChannel(*negative), 0);
    EXPECT_EQ(event.RemoveChannel(*positive), 1);

    // Polarity outranks time, so the positive event comes first although the negative one starts
    // earlier. With equal starts, the end decides.
    EXPECT_EQ(event.CompareTo({Polarity::Negative, Decimal(0), Decimal(1)}), -1);
    EXPECT_EQ(event.CompareTo({Polarity::Positive, Decimal(80, 1), Decimal(9)}), 0);
    EXPECT_EQ(event.CompareTo({Polarity::Positive, Decimal(8), Decimal(85, 1)}), 1);
}

} // namespace
