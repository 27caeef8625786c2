#pragma once

#include "KelvorLibraryUWP/io/MrmEvent.h"

namespace Kelvor::Shimadzu {

/// Events that share a start and an end time (minutes), as many as the instrument can take at once.
class Segment {
public:
    /// The most channels and events, counted together, that a segment takes.
    static constexpr int maxChannelCount = 80;

    Segment(const Decimal& startTime, const Decimal& endTime) : _startTime(startTime), _endTime(endTime) {}

    const MrmEventList& Events() const { return _events; }
    void set_Events(MrmEventList events) { _events = std::move(events); }

    Decimal StartTime() const { return _startTime; }
    void set_StartTime(const Decimal& time) { _startTime = time; }

    Decimal EndTime() const { return _endTime; }
    /// Sets the end of every event, and so of every channel, too.
    void set_EndTime(const Decimal& time);

    int ChannelCount() const;

    /// Refuses an event with other times, and one for which there is no room.
    bool AddMrmEvent(std::shared_ptr<MrmEvent> e);

private:
    MrmEventList _events;
    Decimal _startTime;
    Decimal _endTime;
};

} // namespace Kelvor::Shimadzu
