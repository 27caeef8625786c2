// Method tables, read, grouped and written; and the plain tab-separated reader.

#include "KelvorLibraryUWP/io/MrmSchedule.h"
#include "KelvorLibraryUWP/io/TsvReader.h"
#include "fuzz/support/Fuzzing.h"

#include <algorithm>

namespace {

using namespace Kelvor::Shimadzu;
using Fuzzing::Require;

void CheckSegments(const MrmSchedule& schedule)
{
    const auto window = [](const Segment& segment) { return std::pair(segment.StartTime(), segment.EndTime()); };
    // Looks for two neighbours of which the first window is not less than the second, by start and
    // then by end. Windows 0 to 5 and 0 to 6 pass; 0 to 5 twice does not.
    Require(std::ranges::adjacent_find(schedule.Segments(), std::greater_equal(), window) == schedule.Segments().end(),
            "the segments ascend, and no two have one window");
    // Each event takes up one place besides its channels: 10 channels and 3 events count as 13.
    for (const Segment& segment : schedule.Segments())
        Require(segment.ChannelCount() + std::ssize(segment.Events()) <= Segment::maxChannelCount, "a segment fits");
}

void CheckWrittenTable(const MrmSchedule& schedule)
{
    // The table is expected to list the channels event by event, so they are gathered in that
    // order.
    MrmChannelList written;
    for (const auto& event : schedule.Events())
        written.insert(written.end(), event->Channels().begin(), event->Channels().end());
    MrmSchedule reread;
    reread.LoadChannelsFromString(schedule.TabSeparatedString().value_or(""));
    Require(std::ranges::equal(written, reread.Channels(), {}, &MrmChannel::Parameters, &MrmChannel::Parameters),
            "the written table reads back cell by cell");
}

void ReadGroupAndWrite(std::string_view table, bool splitting)
{
    MrmSchedule schedule;
    schedule.LoadChannelsFromString(table);
    schedule.CalculatedEventNumbersFromChannels();
    try {
        splitting ? schedule.AssignChannelsToEvents({}) : schedule.AssignChannelsToEvents();
    } catch (const Platform::OverflowError&) {
        return; // an end time has no room for another thousandth
    }
    CheckSegments(schedule);
    CheckWrittenTable(schedule);
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    if (!Kelvor::Text::TsvReader::ReadTsv3(input).empty())
        Kelvor::Text::TsvReader::ReadTsv2(input);

    ReadGroupAndWrite(input, false);
    ReadGroupAndWrite(input, true);
    // Stays in force until the function returns, so it comes after the runs in the starting
    // culture. Here `FormatNumber` writes a half as "0,5", and the table must still read back.
    const Platform::ScopedCulture german("de_DE");
    ReadGroupAndWrite(input, false);
}
