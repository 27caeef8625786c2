/*
 * Keeps an event's channels to one polarity and distinct mass pairs as they are added, and orders
 * events.
 */
#include "KelvorLibraryUWP/io/MrmEvent.h"

#include <algorithm>
#include <tuple>

namespace Kelvor::Shimadzu {
namespace {

// Copies both masses, so the predicate does not depend on the channel afterwards. They compare by
// value: 300.50 matches 300.5.
auto HasMassesOf(const MrmChannel& channel)
{
    return [q1 = channel.Q1(), q3 = channel.Q3()](const auto& other) { return other->Q1() == q1 && other->Q3() == q3; };
}

} // namespace

void MrmEvent::set_EndTime(const Decimal& time)
{
    _endTime = time;
    for (const auto& channel : _channels)
        channel->set_EndTime(time);
}

bool MrmEvent::AddChannel(std::shared_ptr<MrmChannel> channel)
{
    if (!channel)
        throw Platform::ArgumentNullError("channel");
    // Polarity goes first, which spares parsing the masses of a channel that is refused anyway.
    if (channel->Polarity() != _polarity || std::ranges::any_of(_channels, HasMassesOf(*channel)))
        return false;
    _channels.push_back(std::move(channel));
    return true;
}

int MrmEvent::RemoveChannel(const MrmChannel& channel)
{
    return channel.Polarity() == _polarity ? static_cast<int>(std::erase_if(_channels, HasMassesOf(channel))) : 0;
}

int MrmEvent::CompareTo(const MrmEvent& other) const
{
    const auto order =
        std::tie(_polarity, _startTime, _endTime) <=> std::tie(other._polarity, other._startTime, other._endTime);
    // Yields 1 - 0 = 1 for greater, 0 - 1 = -1 for less.
    return (order > 0) - (order < 0);
}

} // namespace Kelvor::Shimadzu
