#include "KelvorLibraryUWP/io/MrmSchedule.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace Kelvor::Shimadzu {
namespace {

constexpr std::size_t channelsPerEvent = 32;

/// What the channels of one event have in common.
constexpr auto PolarityAndWindow = [](const auto& item) {
    return std::tuple(item->Polarity(), item->StartTime(), item->EndTime());
};

/// Sorts a copy, so that a cell that cannot be read does not leave the list half moved.
template <class Key>
MrmChannelList SortedBy(MrmChannelList channels, Key key)
{
    std::ranges::stable_sort(channels, {}, key);
    return channels;
}

/// Each channel joins the latest event of its polarity and window, or opens a new one if that is full.
MrmEventList FormEvents(const MrmChannelList& channels, std::size_t capacity)
{
    MrmEventList events;
    std::map<std::tuple<Polarity, Decimal, Decimal>, std::shared_ptr<MrmEvent>> latest;
    for (const auto& channel : channels) {
        auto& event = latest[PolarityAndWindow(channel)];
        if (!event || event->Channels().size() >= capacity) {
            event = std::make_shared<MrmEvent>(channel->Polarity(), channel->StartTime(), channel->EndTime());
            events.push_back(event);
        }
        event->AddChannel(channel);
    }
    return events;
}

/// Moves what an event holds too many to a new event at the end of the list, which is split in its turn.
void SplitLargeEvents(MrmEventList& events)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        MrmEvent& event = *events[i];
        const MrmChannelList& channels = event.Channels();
        if (channels.size() <= channelsPerEvent)
            continue;
        const auto surplus = channels.begin() + channelsPerEvent;
        events.push_back(std::make_shared<MrmEvent>(event.Polarity(), event.StartTime(), event.EndTime()));
        events.back()->set_Channels({surplus, channels.end()});
        event.set_Channels({channels.begin(), surplus});
    }
}

void NumberEvents(const MrmEventList& events)
{
    int number = 0;
    for (const auto& event : events) {
        ++number;
        for (const auto& channel : event->Channels())
            channel->set_Event(number);
    }
}

void MakeWindowsDistinct(std::vector<Segment>& sorted)
{
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const Segment& previous = sorted[i - 1];
        if (sorted[i].StartTime() == previous.StartTime() && sorted[i].EndTime() <= previous.EndTime())
            sorted[i].set_EndTime(previous.EndTime() + Decimal(1, 3));
    }
}

/// Each event joins the first segment that takes it.
std::vector<Segment> FormSegments(const MrmEventList& events)
{
    std::vector<Segment> segments;
    for (const auto& event : events) {
        if (std::ranges::none_of(segments, [&](Segment& segment) { return segment.AddMrmEvent(event); }))
            segments.emplace_back(event->StartTime(), event->EndTime()).AddMrmEvent(event);
    }
    std::ranges::stable_sort(segments, {}, [](const Segment& s) { return std::pair(s.StartTime(), s.EndTime()); });
    MakeWindowsDistinct(segments);
    return segments;
}

} // namespace

int MrmSchedule::AssignChannelsToEvents()
{
    _segments.clear();
    _events.clear();
    _channels = SortedBy(_channels, [](const auto& channel) { return channel->Polarity(); });
    _events = FormEvents(_channels, channelsPerEvent);
    std::ranges::stable_sort(_events, {}, PolarityAndWindow);
    NumberEvents(_events);
    _segments = FormSegments(_events);
    return static_cast<int>(_events.size());
}

int MrmSchedule::AssignChannelsToEvents(const std::vector<std::string>&)
{
    _segments.clear();
    _events.clear();
    _channels = SortedBy(_channels, PolarityAndWindow);
    _events = FormEvents(_channels, std::numeric_limits<std::size_t>::max());
    SplitLargeEvents(_events);
    std::ranges::stable_sort(_events, {}, [](const auto& e) { return std::pair(e->Polarity(), e->StartTime()); });
    _segments = FormSegments(_events);
    return static_cast<int>(_events.size());
}

} // namespace Kelvor::Shimadzu
