// The members of the model's classes that need to know what an item is.

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include <algorithm>

namespace Kelvor {

ItemList Transition::FindTargets(OptionalTargets targets) const
{
    // A missing list is an error, while an empty one gives an empty result.
    if (!targets)
        throw Platform::ArgumentNullError("source");
    ItemList found;
    std::ranges::copy_if(*targets, std::back_inserter(found),
                         [this](const auto& target) { return target->Transition() == *this; });
    return found;
}

std::optional<ItemList> Transition::FindTargetsWithTolerance(OptionalTargets targets,
                                                             const std::optional<TransitionTolerance>& tolerance,
                                                             bool compareCE) const
{
    // Unlike in `FindTargets`, a missing list is no error here. This test comes first, so a
    // missing tolerance throws only when there are targets to compare.
    if (!targets || targets->empty())
        return std::nullopt;
    if (!tolerance)
        throw Platform::ArgumentNullError("parameter tolerance was null");
    ItemList found;
    std::ranges::copy_if(*targets, std::back_inserter(found), [&](const auto& target) {
        return target->Transition().IsSimilarTo(*this, tolerance, compareCE);
    });
    return found;
}

bool DataFile::AddRetentionTimeAnchor(const std::shared_ptr<IntegrationTarget>& channel, double originalTime,
                                      double correctedTime)
{
    if (channel)
        return AddRetentionTimeAnchor(AnchorSource{channel, channel->Transition()}, originalTime, correctedTime);
    // An anchor without a channel has no source, so one recorded earlier for the same original
    // time is erased. When the anchor is refused, the sources stay as they were.
    if (!RefineRetentionTimeAnchor(originalTime, correctedTime))
        return false;
    _anchorSources.erase(originalTime);
    return true;
}

double DataFile::CalculateTotalArea()
{
    const auto self = weak_from_this().lock();
    // Starting from 0 makes a repeated call replace the total instead of adding to it.
    _totalArea = 0;
    for (const auto& channel : _channels.Items()) {
        double sum = 0;
        // Each channel's records are looked up under the channel itself and then under this file,
        // so both keys must be present by now.
        for (const AreaInformations& record : channel->AreasOfRegionOfInterests().At(channel.get()).At(self))
            sum += record.Area;
        _totalArea += sum;
    }
    return _totalArea;
}

double DataFile::GetTotalSignal() const
{
    // The maps are keyed by pointers to non-const data files, so the const is cast away for the
    // lookup alone.
    const auto self = std::const_pointer_cast<DataFile>(weak_from_this().lock());
    double total = 0;
    for (const auto& channel : _channels.Items()) {
        // A file without a matching chromatogram has an entry that holds no list, and its channel
        // adds nothing.
        if (channel->TargetKelvor().empty() || !channel->TargetKelvor().At(self))
            continue;
        double sum = 0;
        // Sums each chromatogram's own `TotalArea`, not the region records that
        // `CalculateTotalArea` uses, and leaves `_totalArea` as it is.
        for (const auto& trace : channel->KelvorOf(self))
            sum += trace->TotalArea();
        total += sum;
    }
    return total;
}

} // namespace Kelvor
