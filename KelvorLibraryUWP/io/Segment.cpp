/*
 * Admits events to a segment by window and room, and hands a changed end time down to them.
 */
#include "KelvorLibraryUWP/io/Segment.h"

namespace Kelvor::Shimadzu {

void Segment::set_EndTime(const Decimal& time)
{
    _endTime = time;
    for (const auto& event : _events)
        event->set_EndTime(time);
}

int Segment::ChannelCount() const
{
    int count = 0;
    for (const auto& event : _events)
        count += static_cast<int>(event->Channels().size());
    return count;
}

bool Segment::AddMrmEvent(std::shared_ptr<MrmEvent> e)
{
    if (!e)
        throw Platform::ArgumentNullError("e");
    if (e->StartTime() != _startTime || e->EndTime() != _endTime)
        return false;
    // Each event takes one place besides its channels: two events of 32 fill 66 of 80, so a third
    // may have at most 13.
    if (ChannelCount() + std::ssize(e->Channels()) + std::ssize(_events) + 1 > maxChannelCount)
        return false;
    _events.push_back(std::move(e));
    return true;
}

} // namespace Kelvor::Shimadzu
