/*
 * Turns the current selection into what a view shows: areas grouped by sample tag, and the time
 * and intensity ranges of the plot. The groups hold functions that look up the areas when they
 * run, so they keep neither the item nor its results alive. The ranges come from the selected
 * channel's chromatograms, while the selected item, be it target or channel, supplies the
 * integration window. The setters for zoom mode and window type only store and announce;
 * UpdateDisplayRanges does the computing from whatever is set at that moment.
 */
#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include "platform/core/Text.h"

#include <cmath>
#include <limits>

namespace Kelvor {
namespace {

using WeakItem = std::weak_ptr<const IntegrationTarget>;

/// The item's areas in the files that match the tag: over all its channels, or over `onlyChannel`.
AreaSequence AreasWithTag(WeakItem source, std::optional<WeakItem> onlyChannel, std::string tag)
{
    // Captures copies, with the item held weakly, so the function may outlive both this call and
    // the item. It reads the areas as they are when it runs, and gives no lists once the item is
    // gone.
    return [=] {
        std::vector<std::vector<double>> lists;
        const auto item = source.lock();
        if (!item)
            return lists;
        for (const auto& [channel, perFile] : item->AreasOfRegionOfInterests()) {
            // Without a value all channels count. A value that holds no channel, or one that has
            // since gone, locks to null and so matches none of them.
            if (onlyChannel && onlyChannel->lock().get() != channel)
                continue;
            for (const auto& [dataFile, records] : perFile) {
                // Each matching file gets its own list per channel, so a file measured on two
                // channels contributes two lists, and one without records an empty list.
                if (Platform::ContainsIgnoringCase(dataFile->SampleName(), tag))
                    std::ranges::transform(records, std::back_inserter(lists.emplace_back()), &AreaInformations::Area);
            }
        }
        return lists;
    };
}

using Traces = std::vector<const SingleTrace*>;

Traces MeasurableTraces(const IntegrationTarget& channel)
{
    // Plain pointers that do not keep the chromatograms alive: use them within the present call
    // and do not store them.
    Traces traces;
    for (const auto& entry : channel.TargetKelvor()) {
        for (const auto& trace : channel.KelvorOf(entry.first)) {
            if (IsMeasurable(trace->TraceData()))
                traces.push_back(trace.get());
        }
    }
    return traces;
}

/// The least `min` and the greatest `max` of what is measured on each chromatogram.
template <class Measure>
IntensityRange Envelope(const Traces& traces, Measure measure)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Starts inside out so that the first range replaces both ends: 2 to 10 and then 1 to 8 give 1
    // to 10. Without chromatograms it stays inside out, which is why UpdateDisplayRanges deals
    // with that case beforehand.
    IntensityRange envelope{infinity, -infinity};
    for (const SingleTrace* trace : traces) {
        const IntensityRange range = measure(*trace);
        envelope = {std::min(envelope.min, range.min), std::max(envelope.max, range.max)};
    }
    return envelope;
}

TimeRange DataRegion(const Traces& traces)
{
    // The intensity type merely carries start and end times here, so that the same envelope code
    // serves both.
    const auto [start, end] = Envelope(traces, [](const SingleTrace& trace) {
        return IntensityRange{trace.StartTime(), trace.EndTime()};
    });
    return {start, end};
}

void ShowDataRegion(const Traces& traces, bool asRead, TimeWindow& display, IntensityRange& intensities)
{
    const TimeRange region = DataRegion(traces);
    display.Set(region.start, region.end);
    intensities = Envelope(traces, [&](const SingleTrace& trace) {
        return asRead ? trace.TraceData().OriginalIntensityRange() : trace.TraceData().IntensityRange();
    });
}

/// The peak in the window sets the top of the scale, whatever stands in the margins.
void ShowWithMargin(const Traces& traces, const TimeWindow window, TimeWindow& display, IntensityRange& intensities)
{
    const double margin = 1.5 * window.width();
    // A window without width, or an unbounded one, gives no usable margin, and both ranges then
    // stay as they were.
    if (margin == 0 || !std::isfinite(margin))
        return;
    const TimeRange region = DataRegion(traces);
    display.Set(window.start() - margin, window.end() + margin);
    // Cuts the widened window back to where there is data. A window from 10 to 12 has a margin of
    // 3 and becomes 7 to 15; with data from 8 to 60, 8 to 15 is shown.
    display.Set(std::max(display.start(), region.start), std::min(display.end(), region.end));
    // Must follow the clipping, as the bottom of the scale is taken over the span finally
    // displayed. If the window peaks at 900 and a neighbour in the margin at 5000, the top is
    // still 900.
    intensities = Envelope(traces, [&](const SingleTrace& trace) {
        return IntensityRange{trace.OriginalIntensityRange(display).min, trace.OriginalIntensityRange(window).max};
    });
}

} // namespace

// Grouped areas

void Analyzer2::set_GroupingTags(std::shared_ptr<TagSet> value)
{
    SetAndAnnounce(_groupingTags, Required(std::move(value)), "GroupingTags");
}

void Analyzer2::set_GroupedAreasForSelectedChannel(std::shared_ptr<AreasPerTag> value)
{
    SetAndAnnounce(_groupedAreasForChannel, Required(std::move(value)), "GroupedAreasForSelectedChannel");
}

void Analyzer2::set_GroupedAreasForSelectedTarget(std::shared_ptr<AreasPerTag> value)
{
    SetAndAnnounce(_groupedAreasForTarget, Required(std::move(value)), "GroupedAreasForSelectedTarget");
}

std::shared_ptr<AreasPerTag> Analyzer2::GroupedAreas() const
{
    switch (_currentTargetType) {
    case CurrentTargetType::Channel:
        return _groupedAreasForChannel;
    case CurrentTargetType::Target:
        return _groupedAreasForTarget;
    }
    return nullptr;
}

void Analyzer2::UpdateGroupedAreas()
{
    const auto group = [this](const std::shared_ptr<IntegrationTarget>& item,
                              const std::optional<WeakItem>& onlyChannel) {
        // Always a new object, even with nothing selected, so the setter replaces the old groups
        // with empty ones instead of leaving those of the previous selection.
        auto groups = std::make_shared<AreasPerTag>();
        if (item) {
            for (const std::string& tag : *_groupingTags)
                groups->Add(tag, AreasWithTag(item, onlyChannel, tag));
        }
        return groups;
    };
    if (_currentTargetType == CurrentTargetType::Channel)
        set_GroupedAreasForSelectedChannel(group(_selectedChannel, std::nullopt));
    else if (_currentTargetType == CurrentTargetType::Target)
        set_GroupedAreasForSelectedTarget(group(_selectedTarget, WeakItem(_selectedChannel)));
}

// Display ranges

void Analyzer2::set_DisplayTimeWindow(std::shared_ptr<TimeWindow> value)
{
    _displayTimeWindow = Required(std::move(value));
}

void Analyzer2::set_DisplayIntensityRange(std::shared_ptr<IntensityRange> value)
{
    _displayIntensityRange = Required(std::move(value));
}

void Analyzer2::set_IsInZoomMode(std::optional<bool> value)
{
    using enum Kelvor::CustomDisplayTimeWindowType;
    // Stores the new value and compares the old one with it in one step; an unchanged mode
    // announces nothing.
    if (std::exchange(_isInZoomMode, value) == value)
        return;
    // Only an explicit false selects the data region. No value selects the window with margin,
    // although UpdateDisplayRanges shows the whole region until the mode is true.
    set_CustomDisplayTimeWindowType(value == false ? DataContainingRegion : IntegrationTimeWindowWithMargin);
    PropertyChanged.Raise("IsInZoomMode");
}

void Analyzer2::set_CustomDisplayTimeWindowType(Kelvor::CustomDisplayTimeWindowType value)
{
    SetAndAnnounce(_displayTimeWindowType, value, "CustomDisplayTimeWindowType");
}

void Analyzer2::UpdateDisplayRanges()
{
    using enum Kelvor::CustomDisplayTimeWindowType;
    const bool followsTarget = _currentTargetType == CurrentTargetType::Target;
    const auto item = followsTarget ? _selectedTarget : _selectedChannel;
    // A target is shown only on a channel it is related to. If the selected channel belongs to
    // another target, the plot falls back to the empty ranges.
    const bool isShown =
        item && _selectedChannel && (!followsTarget || item->_relatedTargets.Contains(_selectedChannel.get()));
    const Traces traces = isShown ? MeasurableTraces(*_selectedChannel) : Traces();

    // The shared objects are changed in place, so whoever holds them sees the new values; the
    // event at the end comes after both are set.
    TimeWindow& display = *_displayTimeWindow;
    IntensityRange& intensities = *_displayIntensityRange;
    if (traces.empty()) {
        display.Set(0, 60);
        intensities = {0, 1};
    } else if (_isInZoomMode != true || _displayTimeWindowType == DataContainingRegion) {
        // Outside zoom mode the scale follows the intensities as read, and in zoom mode the
        // present ones, which deisotoping may have changed.
        ShowDataRegion(traces, _isInZoomMode != true, display, intensities);
    } else if (_displayTimeWindowType == IntegrationTimeWindow) {
        // Only the time span is set here; the intensity range keeps its last values.
        display.Set(*item->IntegrationTimeWindow());
    } else if (_displayTimeWindowType == IntegrationTimeWindowWithMargin) {
        ShowWithMargin(traces, *item->IntegrationTimeWindow(), display, intensities);
    }
    PropertyChanged.Raise("DisplayTimeWindow");
}

} // namespace Kelvor
