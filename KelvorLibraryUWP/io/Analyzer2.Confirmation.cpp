// Acquisition schedules that confirm compounds by all their library transitions, in the instrument's column titles.

#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include "KelvorLibraryUWP/io/TsvBuilder.h"
#include "KelvorLibraryUWP/utility/Doubles.h"
#include "platform/core/Culture.h"
#include "platform/core/Text.h"

#include <array>
#include <limits>

namespace Kelvor {
namespace {

using Platform::FormatNumber;

constexpr double infinity = std::numeric_limits<double>::infinity();

/// A transition to measure, and when.
struct Entry {
    std::string name;
    Transition transition;
    TimeRange window;
};
using Entries = std::vector<Entry>;

bool AreSimilar(const Transition& a, const Transition& b, bool compareCE = true)
{
    return a.IsSimilarTo(b, std::nullopt, compareCE);
}

// Given as a double so that it fits into one array of sort keys with energies, masses and times.
double PolarityNumber(const Entry& entry)
{
    return static_cast<int>(entry.transition.Polarity());
}

/// Stable, by the numbers that `keysOf` gives, the first deciding.
template <class KeysOf>
void SortBy(Entries& entries, KeysOf keysOf)
{
    const auto isLess = [](double a, double b) { return Utility::CompareDoubles(a, b) < 0; };
    std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
        return std::ranges::lexicographical_compare(keysOf(a), keysOf(b), isLess);
    });
}

/// The library, by compound.
class Library {
public:
    explicit Library(const ItemSet& items)
    {
        // A compound can have several items, one for each transition, so each name leads to a
        // list.
        for (const auto& item : items)
            _byName[item->CompoundName()].push_back(item);
    }

    /// All items of each compound that the channel may show, in the order of its references.
    ItemList ItemsFor(const IntegrationTarget& channel) const
    {
        ItemList items;
        // The lookup goes by compound name, so one reference brings in every transition that the
        // library holds under that name. Related targets of another type and names that the
        // library lacks add nothing.
        for (const auto& reference : channel.RelatedTargets()) {
            const ItemList* compound = _byName.Find(reference->CompoundName());
            if (compound && reference->TargetType() == IntegrationTargetType::Reference)
                items.insert(items.end(), compound->begin(), compound->end());
        }
        return items;
    }

private:
    Platform::OrderedMap<std::string, ItemList> _byName;
};

/// Neighbouring entries of one polarity and window share an event, up to `rowsPerEvent` of them.
std::string Tabulate(const Entries& entries, int rowsPerEvent)
{
    std::string text;
    Text::TsvBuilder::AppendRow(text, {"Name", "Polarity", "m/z(1)", "m/z(2)", "Target Collision Energy", "Start Time",
                                       "End Time", "Ret. Time", "Target Pause Time", "Target Dwell Time", "Type",
                                       "Acquisition Mode", "Event"});
    int event = 0, rowsInEvent = 0;
    const Entry* previous = nullptr;
    for (const Entry& entry : entries) {
        const auto& [name, transition, window] = entry;
        // Only the entry just before is compared, so callers that want full events must sort by
        // polarity and window first. With 32 rows per event, 70 such entries fill three events
        // with 32, 32 and 6 rows.
        if (!previous || previous->transition.Polarity() != transition.Polarity() || previous->window != window ||
            rowsInEvent == rowsPerEvent) {
            ++event;
            rowsInEvent = 0;
        }
        ++rowsInEvent;
        previous = &entry;

        // The instrument wants the voltage, whose sign is opposite to the ions'.
        const bool isNegative = transition.Polarity() == Polarity::Negative;
        // An energy of 20 becomes 20 for negative ions and -20 otherwise; a transition without an
        // energy gets 0.
        const double voltage = !transition.HasCE() ? 0 : isNegative ? transition.CE() : -transition.CE();
        Text::TsvBuilder::AppendRow(text,
                                    {Text::AsOneCell(name), isNegative ? "1" : "0", FormatNumber(transition.Q1()),
                                     FormatNumber(transition.Q3()), FormatNumber(voltage), FormatNumber(window.start),
                                     FormatNumber(window.end), FormatNumber((window.start + window.end) * 0.5), "1",
                                     "1", "3", "15", std::to_string(event)});
    }
    return text;
}

// From the targets

Entries CollectCandidates(const ItemList& targets, const Library& library)
{
    Entries candidates;
    for (const auto& target : targets) {
        // The window is the target's, not the channel's, so one library item can turn up several
        // times with different windows. GroupSimilar and AppendMerged bring these together again.
        // The target must have a window.
        const TimeRange window{target->IntegrationTimeWindow()->start(), target->IntegrationTimeWindow()->end()};
        for (const auto& channel : target->RelatedTargets()) {
            if (channel->TargetType() != IntegrationTargetType::Channel)
                continue;
            for (const auto& item : library.ItemsFor(*channel))
                candidates.push_back({item->CompoundName(), item->Transition(), window});
        }
    }
    return candidates;
}

/// Runs of entries of which each is similar to all the others.
std::vector<Entries> GroupSimilar(Entries entries)
{
    // Sorting puts similar transitions next to each other, which the single pass below relies on,
    // as an entry can join the latest group but no earlier one. The windows merely settle ties;
    // entries far apart in time may share a group.
    SortBy(entries, [](const Entry& entry) {
        const auto& [name, transition, window] = entry;
        return std::array{PolarityNumber(entry), transition.CE(), transition.Q3(),
                          transition.Q1(),       window.start,    window.end};
    });

    std::vector<Entries> groups;
    // Holds the distinct transitions of the latest group, so that repeated ones are compared once.
    Platform::OrderedSet<Transition> inGroup;
    for (Entry& entry : entries) {
        const auto isSimilar = [&](const Transition& member) { return AreSimilar(entry.transition, member); };
        // Similarity need not carry over: if A is similar to B and B to C, but A is not to C, then
        // C opens a new group.
        if (groups.empty() || !std::ranges::all_of(inGroup, isSimilar)) {
            groups.emplace_back();
            inGroup.Clear();
        }
        // The transition has to be copied into the set before the entry is moved away.
        inGroup.Add(entry.transition);
        groups.back().push_back(std::move(entry));
    }
    return groups;
}

// Takes the middle between the extremes rather than the mean, so repeated entries carry no extra
// weight: 100, 100.2 and 100.2 give 100.1. The group must not be empty, and its first entry
// supplies the polarity.
Transition MidRangeTransition(const Entries& group)
{
    const auto midRange = [&](double (Transition::*field)() const) {
        const auto valueOf = [&](const Entry& entry) { return (entry.transition.*field)(); };
        const auto [least, greatest] = std::ranges::minmax_element(group, {}, valueOf);
        return (valueOf(*least) + valueOf(*greatest)) / 2;
    };
    Transition merged(midRange(&Transition::Q1), midRange(&Transition::Q3), group.front().transition.Polarity());
    // If no member has an energy, the merged transition is left without one and Tabulate writes a
    // voltage of 0.
    if (std::ranges::any_of(group, &Transition::HasCE, &Entry::transition))
        merged.set_CE(midRange(&Transition::CE));
    return merged;
}

/// One entry, with all the group's names, for each stretch of time that its windows cover.
void AppendMerged(Entries group, Entries& merged)
{
    // Ordered by start, the windows can be joined in one pass: 1–3, 2–5 and 7–8 become 1–5 and
    // 7–8. A window that starts exactly where the current stretch ends still extends it.
    SortBy(group, [](const Entry& entry) { return std::array{entry.window.start, entry.window.end}; });
    Platform::OrderedSet<std::string> names;
    for (const Entry& member : group)
        names.Add(member.name);

    Entry current{Platform::Join(names, " "), MidRangeTransition(group), group.front().window};
    for (const Entry& member : group) {
        if (member.window.start > current.window.end) {
            merged.push_back(current);
            current.window = member.window;
        }
        // The maximum is needed because a later start can come with an earlier end, as with 1–9
        // followed by 2–3.
        current.window.end = std::max(current.window.end, member.window.end);
    }
    // The loop stores a stretch when the next one begins, so the last is still pending here.
    merged.push_back(std::move(current));
}

// From the channels

/// What a channel's chromatograms cover.
struct Coverage {
    explicit Coverage(const IntegrationTarget& item) : channel(&item)
    {
        for (const auto& entry : item.TargetKelvor()) {
            for (const auto& trace : item.KelvorOf(entry.first)) {
                if (trace->IsEmpty())
                    continue;
                peakIntensity = std::max(peakIntensity, trace->TraceData().IntensityRange().max);
                time = {std::min(time.start, trace->StartTime()), std::max(time.end, trace->EndTime())};
            }
        }
    }

    // Not owned; the channel must outlive this object.
    const IntegrationTarget* channel;
    // This value and the reversed time range below give way to the first real data. A channel
    // without any keeps them and then fails the intensity limit in IntenseChannels.
    double peakIntensity = -infinity;
    TimeRange time{infinity, -infinity};
};

/// The intense channels that show a known compound, the most intense first.
std::vector<Coverage> IntenseChannels(const ItemSet& channels)
{
    constexpr double leastIntensity = 10000;
    std::vector<Coverage> intense;
    for (const auto& channel : channels) {
        if (channel->HasRelatedReferences())
            intense.emplace_back(*channel);
    }
    // A peak of exactly 10000 is not enough.
    std::erase_if(intense, [](const Coverage& coverage) { return coverage.peakIntensity <= leastIntensity; });
    // The order decides what ends up in the older schedule, where an entry listed earlier keeps
    // out similar later ones.
    std::ranges::stable_sort(intense, std::greater(), &Coverage::peakIntensity);
    return intense;
}

/// The mean transition, over the channels' integration windows as far as their data reach.
Entry Average(const std::vector<Coverage>& similar)
{
    std::vector<std::string> names;
    double q1 = 0, q3 = 0, ce = 0, withEnergy = 0;
    TimeRange data{infinity, -infinity}, windows = data;
    for (const Coverage& member : similar) {
        const Transition& transition = member.channel->Transition();
        const TimeWindow& window = *member.channel->IntegrationTimeWindow();
        names.push_back(member.channel->RelatedReferencesString());
        q1 += transition.Q1();
        q3 += transition.Q3();
        // Members without a positive energy do not pull the mean down: 10, 20 and 0 give 15. If
        // none has one, the result is 0.
        if (transition.CE() > 0) {
            ce += transition.CE();
            ++withEnergy;
        }
        data = {std::min(data.start, member.time.start), std::max(data.end, member.time.end)};
        windows = {std::min(windows.start, window.start()), std::max(windows.end, window.end())};
    }
    const auto count = static_cast<double>(similar.size());
    // The overall span of the data is cut to the overall span of the windows: data over 1–8 and
    // windows over 2–9 give 2–8.
    return {Platform::Join(names, " "),
            Transition(q1 / count, q3 / count, withEnergy > 0 ? ce / withEnergy : 0,
                       similar.front().channel->Transition().Polarity()),
            {std::max(data.start, windows.start), std::min(data.end, windows.end)}};
}

void AppendUnlessSimilar(Entries& entries, const Entry& entry, bool compareCE)
{
    const auto isSimilar = [&](const Entry& listed) {
        return AreSimilar(listed.transition, entry.transition, compareCE);
    };
    if (std::ranges::none_of(entries, isSimilar))
        entries.push_back(entry);
}

} // namespace

// Library transitions of all targets are collected, grouped by similarity and merged within each
// group where their windows overlap. Without any result the text is empty and lacks even the title
// line.
std::string Analyzer2::ConfirmationMRMTransitions() const
{
    Entries merged;
    for (Entries& group : GroupSimilar(CollectCandidates(_targets->Items(), Library(*_libraryItems))))
        AppendMerged(std::move(group), merged);
    if (merged.empty())
        return "";
    // Merging leaves the entries in group order; this brings equal polarities and windows together
    // so that Tabulate can put them into shared events.
    SortBy(merged, [](const Entry& entry) {
        return std::array{PolarityNumber(entry), entry.window.start, entry.window.end};
    });
    constexpr int transitionsPerEvent = 32;
    return Tabulate(merged, transitionsPerEvent);
}

// Starts from the measured channels instead of the targets. Each intense channel gathers those
// similar to it, and their average is listed first, followed by the library transitions of their
// compounds in the same window.
std::string Analyzer2::ConfirmationMRMTransitionsOldVersion() const
{
    const Library library(*_libraryItems);
    const std::vector<Coverage> intense = IntenseChannels(*_channels);
    Entries entries;
    for (const Coverage& center : intense) {
        std::vector<Coverage> similar;
        std::ranges::copy_if(intense, std::back_inserter(similar), [&](const Coverage& other) {
            // The address test keeps the center itself in whatever the comparison says, so
            // `similar` is not empty when Average divides by its size.
            return &other == &center || AreSimilar(other.channel->Transition(), center.channel->Transition());
        });
        const Entry average = Average(similar);
        AppendUnlessSimilar(entries, average, true);
        for (const Coverage& member : similar) {
            // Collision energy is ignored here, so a library transition that differs from a listed
            // one in nothing else is left out.
            for (const auto& item : library.ItemsFor(*member.channel))
                AppendUnlessSimilar(entries, {item->CompoundName(), item->Transition(), average.window}, false);
        }
    }
    // With one row per event, every entry gets an event number of its own.
    return Tabulate(entries, 1);
}

} // namespace Kelvor
