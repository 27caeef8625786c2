/*
 * Fills the channel list from tab-separated text, looks up collision energies in it and writes
 * grouped channels back out as a table. Loading from a stream ends in `LoadChannelsFromString`,
 * which keeps the titles of the first accepted table in `_headerItems` and reads later rows by
 * them until `Clear`. The export walks `_events`, so it needs a grouping first, whereas the lookup
 * needs only the channels.
 */
#include "KelvorLibraryUWP/io/MrmSchedule.h"

#include "KelvorLibraryUWP/io/TsvReader.h"
#include "platform/core/Task.h"
#include "platform/core/Text.h"
#include "platform/core/TextReader.h"

#include <algorithm>
#include <set>

namespace Kelvor::Shimadzu {
namespace {

using Text::TsvReader;
using Titles = std::vector<std::string>;

/// Each required column under one title, be it the full or the short one, and no title empty.
bool HasRequiredTitles(const Titles& titles)
{
    // The set folds a repeated title into one, so a column is counted twice here only if both its
    // full and its short title are present.
    const std::set<std::string> distinct(titles.begin(), titles.end());
    const auto hasOneTitle = [&](const std::string& column) {
        return std::ranges::count(distinct, column, MrmChannelConstant::FullTitle) == 1;
    };
    return !distinct.contains("") && std::ranges::all_of(MrmChannelConstant::RequiredHeaderItems(), hasOneTitle);
}

std::optional<std::string> TryReadText(Platform::Stream& stream)
{
    try {
        return std::string(Platform::TextReader(stream).ReadToEnd());
    } catch (const Platform::IOError&) {
        stream.Close();
        return std::nullopt;
    }
}

} // namespace

std::vector<std::string> MrmSchedule::LoadChannelsFromString(std::string_view inputString)
{
    if (inputString.empty())
        return {"No Input"};

    const std::string_view titleLine = Platform::TakeLine(inputString);
    // The title line of a later table has been taken off above but is not looked at; its rows are
    // read by the titles already stored.
    if (_headerItems.empty()) {
        if (!HasRequiredTitles(TsvReader::SplitTitles(titleLine)))
            return {"Error: Required Header Item(s) Not Found"};
        const auto titles = TsvReader::GetHeader(titleLine);
        if (!titles)
            return {"Error: Header Items Redundant"};
        // Stored only after both checks, so a rejected table leaves the titles empty and the next
        // one is checked afresh.
        _headerItems = *titles;
    }

    for (const std::string_view line : Platform::SplitLines(inputString)) {
        const auto cells = TsvReader::GetRow(_headerItems, line);
        if (auto channel = cells ? MrmChannel::CreateMrmChannelFromParams(*cells) : nullptr)
            _channels.push_back(std::move(channel));
    }
    return {};
}

Platform::Task<bool> MrmSchedule::LoadChannelsFromFileStream(std::shared_ptr<Platform::Stream> fileStream)
{
    const auto reading = Platform::Run([fileStream] { return fileStream ? TryReadText(*fileStream) : std::nullopt; });
    return Platform::Then(reading, _lifetime, [this](const auto& finished) {
        // A null or unreadable stream becomes empty text, which has no titles and so fails
        // `CheckHeaderLine`.
        const std::string text = Platform::Result(finished).value_or("");
        // A second view, because `LoadChannelsFromString` takes the title line off by itself and
        // needs the whole text.
        std::string_view rest = text;
        return CheckHeaderLine(Platform::TakeLine(rest)) && LoadChannelsFromString(text).empty();
    });
}

bool MrmSchedule::CheckHeaderLine(std::string_view firstline)
{
    const auto titles = Platform::Split(firstline, "\t");
    const auto has = [&](std::string_view title) { return std::ranges::find(titles, title) != titles.end(); };
    // Only three titles are looked for by name, the rest merely counted, so a line that passes can
    // still be turned down by `HasRequiredTitles`.
    return titles.size() >= MrmChannelConstant::RequiredHeaderItems().size() && has(Title::Name) && has(Title::Q1) &&
           has(Title::Q3);
}

double MrmSchedule::CollisionEnergyFromEvent(int, const Decimal& Q1value, const Decimal& Q3value,
                                             Polarity polarity) const
{
    const auto matches = [&](const auto& channel) {
        return channel->Q1() == Q1value && channel->Q3() == Q3value && channel->Polarity() == polarity;
    };
    const auto first = std::ranges::find_if(_channels, matches);
    // The search goes on behind the first match, since a second one makes the energy ambiguous.
    const bool isUnique = first != _channels.end() && std::none_of(first + 1, _channels.end(), matches);
    return isUnique ? (*first)->Transition().CE() : -1;
}

int MrmSchedule::CalculatedEventNumbersFromChannels() const
{
    // Channels with the event numbers 1, 1 and 2 give 2.
    std::set<int> numbers;
    for (const auto& channel : _channels)
        numbers.insert(channel->Event());
    return static_cast<int>(numbers.size());
}

std::optional<std::string> MrmSchedule::TabSeparatedString() const
{
    if (_events.empty() || _events.front()->Channels().empty())
        return std::nullopt;

    Titles titles;
    for (const auto& [title, cell] : _events.front()->Channels().front()->Parameters())
        titles.push_back(title);

    std::string table = Platform::Join(titles, "\t") + "\r\n";
    for (const auto& event : _events) {
        for (const auto& channel : event->Channels()) {
            std::vector<std::string_view> cells;
            // The titles of the first channel fix the columns: a channel without one of them gets
            // an empty cell, which keeps its row aligned, and a parameter that only later channels
            // have is left out.
            for (const std::string& title : titles) {
                const std::string* cell = channel->Parameters().Find(title);
                cells.push_back(cell ? *cell : std::string_view());
            }
            table += Platform::Join(cells, "\t") + "\r\n";
        }
    }
    return table;
}

void MrmSchedule::Clear()
{
    _segments.clear();
    _events.clear();
    _channels.clear();
    _headerItems.clear();
}

} // namespace Kelvor::Shimadzu
