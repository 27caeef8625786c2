#pragma once

#include "KelvorLibraryUWP/io/MrmChannel.h"

namespace Kelvor::Shimadzu {

/// Channels of one polarity that the instrument measures together, between two times (minutes).
class MrmEvent {
public:
    MrmEvent(Kelvor::Polarity polarity, const Decimal& startTime, const Decimal& endTime)
        : _polarity(polarity), _startTime(startTime), _endTime(endTime)
    {}

    const MrmChannelList& Channels() const { return _channels; }
    void set_Channels(MrmChannelList channels) { _channels = std::move(channels); }

    Kelvor::Polarity Polarity() const { return _polarity; }
    void set_Polarity(Kelvor::Polarity polarity) { _polarity = polarity; }

    Decimal StartTime() const { return _startTime; }
    void set_StartTime(const Decimal& time) { _startTime = time; }

    Decimal EndTime() const { return _endTime; }
    /// Sets the end of every channel too.
    void set_EndTime(const Decimal& time);

    /// Refuses a channel of another polarity, and one whose two m/z values the event holds already.
    bool AddChannel(std::shared_ptr<MrmChannel> channel);

    /// Removes the channels with the polarity and the two m/z values of `channel`, and returns their number.
    int RemoveChannel(const MrmChannel& channel);

    /// By polarity, start and end: -1, 0 or 1.
    int CompareTo(const MrmEvent& other) const;

private:
    MrmChannelList _channels;
    Kelvor::Polarity _polarity;
    Decimal _startTime;
    Decimal _endTime;
};

using MrmEventList = std::vector<std::shared_ptr<MrmEvent>>;

} // namespace Kelvor::Shimadzu
