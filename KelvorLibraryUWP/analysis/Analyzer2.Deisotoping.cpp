/*
 * Pairs each channel with the lighter channels whose isotopes may reach it, subtracts their share,
 * and can restore the intensities. ResolveAllIsotopeEffects stores the pairs in the channels, so
 * it has to run before DeisotopeAllTargets. Only the subtraction and its removal change the
 * deisotoped state.
 */
#include "KelvorLibraryUWP/analysis/Analyzer2.h"

namespace Kelvor {

void Analyzer2::ResolveAllIsotopeEffects(DeisotopeStrategy strategy)
{
    const ItemList channels = SortedByTransition(ChannelItems());
    for (auto heavier = channels.begin(); heavier != channels.end(); ++heavier) {
        IntegrationTarget& channel = **heavier;
        const TransitionTolerance& tolerance = channel.Tolerance();
        // Ratios from an earlier pairing may stem from other library items or targets.
        channel._partnerGroups.clear();
        // The reverse iterator starts just below the present channel and moves to ever lighter
        // ones, so the first one out of reach ends the search. With a depth of 3 and a tolerance
        // of 0.5, a channel at 503.6 stops at a lighter one at 500.
        for (auto lighter = std::make_reverse_iterator(heavier); lighter != channels.rend(); ++lighter) {
            if (channel.Transition().Q1() >
                channel.DepthOfDeisotoping() + (*lighter)->Transition().Q1() + tolerance.Q1())
                break;
            channel.AddDeisotopedByTarget(**lighter, strategy, tolerance.Q1(), tolerance.Q3());
        }
    }
    UpdateGroupedAreas();
}

std::string Analyzer2::ResolveAllIsotopeEffects2(DeisotopeStrategy strategy)
{
    ResolveAllIsotopeEffects(strategy);
    return "";
}

void Analyzer2::DeisotopeAllTargets(DeisotopeStrategy)
{
    // Lightest first: a channel subtracts partners that are already clean.
    IntegrationTarget::DeisotopeInOrder(Pointers(SortedByTransition(ChannelItems())));
    set_IsDeisotoped(true);
}

void Analyzer2::RemoveDeisotopingResultsForAllTargets()
{
    for (const auto& channel : *_channels) {
        for (const auto& entry : channel->TargetKelvor())
            channel->RestoreIntensities(entry.first);
    }
    set_IsDeisotoped(false);
}

int Analyzer2::CountDeisotopingNumbers() const
{
    std::size_t count = 0;
    for (const auto& channel : *_channels)
        count += channel->DeisotopeTargets().size();
    return static_cast<int>(count);
}

} // namespace Kelvor
