#pragma once

#include "KelvorLibraryUWP/io/Segment.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Stream.h"
#include "platform/core/TaskFwd.h"

#include <optional>

namespace Kelvor::Shimadzu {

/// The instrument's method table: its channels, and their grouping into events and segments.
class MrmSchedule {
public:
    /// In reading order, until a grouping sorts them.
    const MrmChannelList& Channels() const { return _channels; }
    void set_Channels(MrmChannelList channels) { _channels = std::move(channels); }

    /// Of the last grouping.
    const MrmEventList& Events() const { return _events; }
    void set_Events(MrmEventList events) { _events = std::move(events); }

    /// Of the last grouping.
    const std::vector<Segment>& Segments() const { return _segments; }
    void set_Segments(std::vector<Segment> segments) { _segments = std::move(segments); }

    /// Appends the channels of a tab-separated table, passing over rows that are too short or make no channel.
    /// Returns the error messages: none on success. The titles of the first accepted table apply to all later ones.
    std::vector<std::string> LoadChannelsFromString(std::string_view inputString);

    /// The same from a stream, which is read on a pool thread and closed; the channels are added from the calling
    /// thread's event loop. False if the stream cannot be read, fails `CheckHeaderLine` or gives an error message.
    Platform::Task<bool> LoadChannelsFromFileStream(std::shared_ptr<Platform::Stream> fileStream);

    /// A quick look whether this is the title line of one of the instrument's own files.
    static bool CheckHeaderLine(std::string_view firstline);

    /// The collision energy of the one channel with these m/z values and polarity, in whichever event; -1 if there is
    /// no such channel or more than one.
    double CollisionEnergyFromEvent(int eventNumber, const Decimal& Q1value, const Decimal& Q3value,
                                    Polarity polarity) const;

    /// Groups the channels into events and those into segments, writes the event numbers into the channels, and
    /// returns the number of events. A channel that its event refuses is in none. As the instrument tells segments
    /// apart by their times, the ends of segments that would coincide are moved on by 0.001 minutes each.
    int AssignChannelsToEvents();

    /// The same, except that all channels of one window form one event, which is then split, and that the channels
    /// keep their event numbers. `fields` is not used.
    int AssignChannelsToEvents(const std::vector<std::string>& fields);

    /// The number of different event numbers among the channels.
    int CalculatedEventNumbersFromChannels() const;

    /// The channels of the events as a table, with the columns of the first; nothing before they are grouped.
    std::optional<std::string> TabSeparatedString() const;

    /// Forgets the titles too.
    void Clear();

private:
    MrmEventList _events;
    MrmChannelList _channels;
    std::vector<Segment> _segments;
    std::vector<std::string> _headerItems;
    Platform::Lifetime _lifetime;
};

} // namespace Kelvor::Shimadzu
