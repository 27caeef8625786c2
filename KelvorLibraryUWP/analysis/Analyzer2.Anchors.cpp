#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include <cmath>

namespace Kelvor {
namespace {

/// When, in the file's own time, the channel's highest peak inside its window stands.
std::optional<double> FindApex(const IntegrationTarget& channel, const std::shared_ptr<DataFile>& dataFile)
{
    const TimeWindow& window = *channel.IntegrationTimeWindow();
    const double center = dataFile->ToOriginalTime(window.center());
    std::optional<double> apex;
    double height = 0;
    for (const auto& trace : channel.KelvorOf(dataFile)) {
        if (!IsMeasurable(trace->TraceData()))
            continue;
        const double width = std::min(trace->EndTime() - trace->StartTime(), window.width());
        const int peak =
            TraceData::FindIndexOfHighestPeak(trace->Time(), trace->Intensity(), center, width, width / 10, 0);
        if (peak >= 0 && trace->Intensity()[peak] > height && std::isfinite(trace->Time()[peak])) {
            apex = trace->Time()[peak];
            height = trace->Intensity()[peak];
        }
    }
    return apex;
}

/// Anchors every file with a peak to the mean time of all those peaks; false if there is none.
bool AlignOnPeak(const std::shared_ptr<IntegrationTarget>& channel)
{
    std::vector<std::pair<std::shared_ptr<DataFile>, double>> apexes;
    double sum = 0;
    for (const auto& entry : channel->TargetKelvor()) {
        if (const auto apex = FindApex(*channel, entry.first)) {
            apexes.emplace_back(entry.first, *apex);
            sum += *apex;
        }
    }
    for (const auto& [dataFile, apex] : apexes)
        dataFile->AddRetentionTimeAnchor(channel, apex, sum / static_cast<double>(apexes.size()));
    return !apexes.empty();
}

/// The corrected time at which, on average over the files, the signal now stands that stood at `time` before.
double FollowSignal(double time, const DataFileList& dataFiles, const std::vector<SharedAnchorMap>& invertedBefore)
{
    double sum = 0;
    for (std::size_t i = 0; i < dataFiles.size(); ++i)
        sum += dataFiles[i]->ToCorrectedTime(Utility::Points::Lerp(time, invertedBefore[i], true));
    return dataFiles.empty() ? time : sum / static_cast<double>(dataFiles.size());
}

} // namespace

void Analyzer2::_FindPeakAndAddAnchor()
{
    std::vector<SharedAnchorMap> invertedBefore;
    for (const auto& dataFile : *_dataFiles)
        invertedBefore.push_back(dataFile->RetentionTimeAnchorPoints_Inverted());
    if (!_selectedChannel || !AlignOnPeak(_selectedChannel))
        return;

    // Everything is integrated once, over the windows to come, so that no listener sees an area of the old mapping.
    const ItemList targets = _targets->Items();
    for (const auto& target : targets) {
        const TimeWindow& window = *target->IntegrationTimeWindow();
        target->_destination = TimeRange{FollowSignal(window.start(), *_dataFiles, invertedBefore),
                                         FollowSignal(window.end(), *_dataFiles, invertedBefore)};
    }
    const ItemList items = AllItems();
    const ItemList dependants = IntegrationTarget::Recalculate(Pointers(items), nullptr);

    std::vector<TimeRange> windows;
    for (const auto& target : targets)
        windows.push_back(*std::exchange(target->_destination, std::nullopt));
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i]->MoveIntegrationTimeWindow(windows[i].start, windows[i].end);
    IntegrationTarget::AnnounceAreas(items);
    IntegrationTarget::AnnounceAreas(dependants);
}

void Analyzer2::SetRetentionTimeAnchor(const RetentionTimeAnchorPoint& anchorPoint)
{
    const auto owner = std::ranges::find(*_dataFiles, anchorPoint.OwnerID(), &DataFile::GUID);
    if (owner == _dataFiles->end() || !anchorPoint.Channel())
        return;
    const ItemList channels = anchorPoint.Channel()->Transition().FindTargets(_channels->Items());
    if (!channels.empty())
        (*owner)->AddRetentionTimeAnchor(channels.front(), anchorPoint.OriginalTime(), anchorPoint.CorrectedTime());
}

} // namespace Kelvor
