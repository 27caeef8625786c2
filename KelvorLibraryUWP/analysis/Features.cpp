// Finding the stretches of a chromatogram that are worth integrating.

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "KelvorLibraryUWP/utility/Doubles.h"
#include "KelvorLibraryUWP/utility/Stats.h"
#include "platform/core/Culture.h"

namespace Kelvor {
namespace {

/// From the first point of each rise to the last point of the fall that follows it, in the chromatogram's own times.
std::vector<TimeRange> FindSlopeRegions(const SingleTrace& trace)
{
    if (!IsMeasurable(trace.TraceData()))
        return {};
    const Samples slopes = IntegrationTarget::GetDifferentiatedChrom(trace, 1)->Intensity();
    std::vector<double> rises, falls;
    for (const double slope : slopes) {
        // A flat step counts as a rise of zero. NaN fails both tests, so it enters neither
        // deviation.
        if (slope >= 0)
            rises.push_back(slope);
        else if (slope < 0)
            falls.push_back(slope);
    }
    constexpr double shareOfDeviation = 0.05;
    // Each threshold is 5 % of the spread of its own slopes: rises deviating by 200 give 10, falls
    // deviating by 400 give -20. Slopes between the two neither open, close nor extend a region.
    const double riseThreshold = shareOfDeviation * Utility::Stats::Stdev(rises);
    const double fallThreshold = -shareOfDeviation * Utility::Stats::Stdev(falls);

    std::vector<TimeRange> regions;
    std::optional<double> startOfRise; // of a region that has not begun to fall
    // With thresholds 10 and -20, slopes 0, 30, 5, -50, -30, 0 at times 1 to 6 give one region
    // from 2 to 5: the rise opens it at 2, the first steep fall closes it at 4, and the next fall
    // moves its end to 5. A fall before the first rise is ignored, and a rise that no fall follows
    // yields nothing.
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const double time = trace.Time()[i];
        if (slopes[i] < fallThreshold) {
            if (startOfRise)
                regions.push_back({*std::exchange(startOfRise, std::nullopt), time});
            else if (!regions.empty())
                regions.back().end = time;
        } else if (slopes[i] > riseThreshold && !startOfRise) {
            startOfRise = time;
        }
    }
    return regions;
}

std::shared_ptr<IntegrationTarget> MakeTarget(std::string name, const Transition& transition, TimeRange window,
                                              Analyzer2* analyzer)
{
    return std::make_shared<IntegrationTarget>(std::move(name), transition, window.start, window.end,
                                               IntegrationTargetType::Target, analyzer);
}

std::string Describe(TimeRange window)
{
    return Platform::FormatNumber(window.start) + "-" + Platform::FormatNumber(window.end);
}

std::optional<ItemList> UnlessEmpty(ItemList targets)
{
    if (targets.empty())
        return std::nullopt;
    return targets;
}

} // namespace

// By slope

std::optional<ItemList> SingleTrace::FindTargetableRegions(Analyzer2* analyzer) const
{
    ItemList targets;
    for (const auto& [start, end] : FindSlopeRegions(*this)) {
        // Rounded before the name is built, so that the numbers in the name are those of the
        // window itself.
        const TimeRange window{Utility::RoundToThousandths(ToCorrectedTime(start)),
                               Utility::RoundToThousandths(ToCorrectedTime(end))};
        targets.push_back(
            MakeTarget(_transition.TransitionString() + "_" + Describe(window), _transition, window, analyzer));
    }
    return UnlessEmpty(std::move(targets));
}

std::optional<ItemList> IntegrationTarget::FindTargetableRegions() const
{
    ItemList targets;
    // The averaged chromatogram's times are used as they are, without the correction and rounding
    // that a single trace's regions get.
    for (const TimeRange window : FindSlopeRegions(*GetAveravedChrom())) {
        const auto name = "ID:" + std::to_string(targets.size()) + " " + _transition.TransitionString();
        targets.push_back(MakeTarget(name, _transition, window, LivingAnalyzer()));
    }
    return UnlessEmpty(std::move(targets));
}

int Analyzer2::FindFeaturesAndAddTargets(const SingleTrace& trace)
{
    // No regions and an empty list come to the same here. The result counts what `AddTargets`
    // reports as added, not what was found.
    const auto added = AddTargets(trace.FindTargetableRegions(this).value_or(ItemList()));
    return added ? static_cast<int>(added->size()) : 0;
}

// By intensity

std::vector<TimeRange> TraceData::FindRegionsAboveIntensityThreshold(double threshold, double widthfactor) const
{
    RequireEqualLengths();
    if (!IsMeasurable(*this))
        return {};

    std::vector<TimeRange> regions;
    // A trace may begin above the threshold; its first run then starts at the first point, as
    // there is no lower one before it.
    bool isAbove = _intensity.front() >= threshold;
    int first = 0; // of the run: the last point below the threshold
    for (int i = 1; i < Length(); ++i) {
        if (!isAbove && _intensity[i] >= threshold) {
            isAbove = true;
            first = i - 1;
        } else if (isAbove && _intensity[i] < threshold) {
            isAbove = false;
            // Half of the extra width goes to each side: a run of width 2 with a factor of 1.5
            // gets 2 * 0.5 * 0.5 = 0.5 per side, 3 in all. The bounds are then held within the
            // trace's own times.
            const double margin = (_time[i] - _time[first]) * (widthfactor - 1) * 0.5;
            // This drops only a run that consists of the trace's very first point. A run that
            // rises later starts one point before the threshold is reached and ends at least two
            // points after that start.
            if (i - first >= 2)
                regions.push_back(
                    {std::max(_time[first] - margin, StartTime()), std::min(_time[i] + margin, EndTime())});
        }
    }
    // A run that is still above at the end has no falling point to close it, so it ends with the
    // trace, and its start is not widened.
    if (isAbove)
        regions.push_back({_time[first], EndTime()});
    return Utility::Ranges::Merge(std::move(regions));
}

std::vector<TimeRange> SingleTrace::FindRegionsAboveIntensityThreshold(double threshold, double widthfactor) const
{
    // Search, widening and clamping all work in the trace's own times; only the finished bounds
    // are corrected.
    auto regions = _traceData.FindRegionsAboveIntensityThreshold(threshold, widthfactor);
    for (TimeRange& region : regions)
        region = {ToCorrectedTime(region.start), ToCorrectedTime(region.end)};
    return regions;
}

Platform::OrderedMap<std::shared_ptr<DataFile>, std::vector<TimeRange>>
IntegrationTarget::FindRegionsAboveIntensityThreshold(double threshold, double widthfactor) const
{
    Platform::OrderedMap<std::shared_ptr<DataFile>, std::vector<TimeRange>> regionsPerFile;
    for (const auto& entry : _targetKelvor) {
        std::vector<TimeRange> regions;
        for (const auto& trace : KelvorOf(entry.first))
            std::ranges::copy(trace->FindRegionsAboveIntensityThreshold(threshold, widthfactor),
                              std::back_inserter(regions));
        // A file's traces can show the same peak, so their regions are merged per file. A file in
        // which nothing was found still gets an entry.
        regionsPerFile.Add(entry.first, Utility::Ranges::Merge(std::move(regions)));
    }
    return regionsPerFile;
}

void Analyzer2::AddTargetsAboveIntensityThreshold(double threshold, double widthfactor, double gap, double minwidth)
{
    ItemList targets;
    for (const auto& channel : *_channels) {
        std::vector<TimeRange> regions;
        for (const auto& entry : channel->FindRegionsAboveIntensityThreshold(threshold, widthfactor))
            std::ranges::copy(entry.second, std::back_inserter(regions));
        // Regions from all data files of a channel are pooled first, so a target stands for the
        // channel and not for one file. The targets go in with a single insertion after the last
        // channel.
        for (const TimeRange window : Utility::Ranges::FillGap(std::move(regions), gap, minwidth)) {
            const auto name = channel->RelatedReferencesString() + "(" + Describe(window) + ")";
            targets.push_back(MakeTarget(name, channel->Transition(), window, this));
        }
    }
    InsertTargets(targets);
}

} // namespace Kelvor
