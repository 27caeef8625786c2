/*
 * Manages which targets and library items belong to the analysis and which standard normalises
 * them. A new target is related to its similar channels in both directions, integrated, and only
 * then entered in the list, so that listeners meet it with its areas in place. Removal takes the
 * target out of its channels and releases whatever was normalised by it before it leaves the list.
 * Library items are indexed on a pool thread and joined to the channels afterwards. Callers may
 * pass an equal copy instead of the member itself, which FindMember resolves.
 */
#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include "platform/core/Task.h"

#include <limits>

namespace Kelvor {

// Adding

std::shared_ptr<IntegrationTarget> Analyzer2::AddTarget(const std::shared_ptr<IntegrationTarget>& target)
{
    const ItemList added = InsertTargets({target});
    return added.empty() ? nullptr : added.front();
}

std::optional<ItemList> Analyzer2::AddTargets(const ItemList& targets)
{
    ItemList added = InsertTargets(targets);
    if (added.empty())
        return std::nullopt;
    PropertyChanged.Raise("Targets");
    return added;
}

/// The targets that equal neither a member nor an earlier one of the list.
ItemList Analyzer2::NewTargetsAmong(const ItemList& targets) const
{
    ItemList candidates = targets;
    std::erase_if(candidates,
                  [](const auto& item) { return !item || item->TargetType() != IntegrationTargetType::Target; });
    // These bounds admit nothing until a candidate narrows them. Candidates at 400 and 520 let in
    // members from 400 to 520, and an empty list lets in none.
    double lightest = std::numeric_limits<double>::infinity(), heaviest = 0;
    for (const auto& candidate : candidates) {
        lightest = std::min(lightest, candidate->Transition().Q1());
        heaviest = std::max(heaviest, candidate->Transition().Q1());
    }

    // Feature detection comes here once for each channel, so members of other masses are not even entered.
    std::unordered_map<Transition, ItemPointers> known;
    for (const auto& member : *_targets) {
        if (const double q1 = member->Transition().Q1(); q1 >= lightest && q1 <= heaviest)
            known[member->Transition()].push_back(member.get());
    }
    ItemList fresh;
    for (const auto& candidate : candidates) {
        ItemPointers& twins = known[candidate->Transition()];
        if (std::ranges::none_of(twins, [&](const IntegrationTarget* twin) { return twin->Equals(*candidate); })) {
            // Entering the accepted candidate among the twins makes a later equal one in the same
            // list count as a duplicate.
            twins.push_back(candidate.get());
            fresh.push_back(candidate);
        }
    }
    return fresh;
}

ItemList Analyzer2::InsertTargets(const ItemList& targets)
{
    const ItemList added = NewTargetsAmong(targets);
    if (added.empty())
        return {};

    // The index answers with positions in the channel list, so that list must not change until the
    // loop below is done.
    const TransitionIndex channels = IndexOf(_channels->Items());
    for (const auto& target : added) {
        target->set_Analyzer(this);
        target->ForgetChannels(); // of an earlier time as a member
        for (const int position : channels.FindSimilar(target->Transition(), target->Tolerance())) {
            IntegrationTarget& channel = *_channels->Items()[position];
            // Both sides are needed: the target finds its channels through its own set, and
            // RemoveTarget later uses that set to find the channels that must forget it.
            target->Relate(channel);
            channel.Relate(*target);
        }
    }

    // Runs before the targets join the list. The dependants it returns are announced last, when
    // the new targets are already members.
    const ItemList dependants = IntegrationTarget::Recalculate(Pointers(added), nullptr);
    IntegrationTarget::AnnounceAreas(added);
    for (const auto& target : added) {
        _targets->Add(target);
        ListenTo(*target);
    }
    IntegrationTarget::AnnounceAreas(dependants);
    return added;
}

// Removing

std::shared_ptr<IntegrationTarget> Analyzer2::FindMember(const std::shared_ptr<IntegrationTarget>& target) const
{
    // The very object wins over an equal one, and null comes back as null.
    if (!target || std::ranges::find(*_targets, target) != _targets->end())
        return target;
    const auto equal = std::ranges::find_if(*_targets, [&](const auto& member) { return member->Equals(*target); });
    return equal == _targets->end() ? nullptr : *equal;
}

bool Analyzer2::RemoveTarget(std::shared_ptr<IntegrationTarget> target)
{
    const auto member = FindMember(target);
    // The object passed in may be an equal copy with channel relations of its own, so both are
    // detached, even if there turns out to be no member. When both are the same object, the second
    // pass finds nothing left to erase.
    for (const auto& leaving : {target, member}) {
        if (!leaving)
            continue;
        for (IntegrationTarget* related : leaving->_relatedTargets) {
            // Leaving out the object itself matters because its own set is being walked, and
            // erasing from that would upset the loop.
            if (related->TargetType() == IntegrationTargetType::Channel && related != leaving.get())
                related->_relatedTargets.Erase(leaving.get());
        }
    }
    if (!member)
        return false;
    ReleaseDependants(*member);
    return _targets->Remove(member);
}

Analyzer2::Removals Analyzer2::RemoveTargets(ItemList targets)
{
    std::erase(targets, nullptr);
    // The function may be called after the analysis is gone, so it tests the lifetime before it
    // touches any member, and then reports false.
    return Removals(std::move(targets), [this, lifetime = _lifetime.Watch()](const auto& target) {
        return !lifetime.expired() && RemoveTarget(target);
    });
}

// Library items

Platform::Task<> Analyzer2::AddLibraryItems(ItemList items)
{
    if (items.empty())
        return Platform::RunNow([] {});
    std::erase_if(items,
                  [](const auto& item) { return !item || item->TargetType() != IntegrationTargetType::Reference; });

    // The pool thread gets the transitions only, which leaves this thread free to use the channels meanwhile.
    std::vector<Transition> transitions(items.size());
    std::ranges::transform(items, transitions.begin(), &IntegrationTarget::Transition);
    const auto indexing =
        Platform::Run([transitions = std::move(transitions)] { return TransitionIndex(transitions); });

    return Platform::Then(indexing, _lifetime, [this, items = std::move(items)](const auto& finished) {
        const TransitionIndex index = Platform::Result(finished);
        // The channels are read only once the index is ready, so those opened in the meantime are
        // related as well.
        for (const auto& channel : *_channels) {
            for (const int position : index.FindSimilar(channel->Transition(), TransitionTolerance(), false))
                channel->Relate(*items[position]);
        }
        // Extends a copy and then swaps it in, so a holder of the earlier set sees it unchanged.
        // Only items that are new to the set get a listener, which avoids a second subscription
        // for a repeated one.
        auto library = std::make_shared<ItemSet>(*_libraryItems);
        for (const auto& item : items) {
            if (library->Add(item))
                ListenTo(*item);
        }
        _libraryItems = std::move(library);
        PropertyChanged.Raise("LibraryItems");
    });
}

// Internal standards

std::shared_ptr<ObservableItemList> Analyzer2::InternalStandards() const
{
    // A list of the present moment: targets that become standards later do not appear in it.
    ItemList standards;
    std::ranges::copy_if(*_targets, std::back_inserter(standards), &IntegrationTarget::IsInternalStandard);
    return std::make_shared<ObservableItemList>(std::move(standards));
}

void Analyzer2::SetNormalizedByTarget(const std::shared_ptr<IntegrationTarget>& target,
                                      const std::shared_ptr<IntegrationTarget>& istdTarget)
{
    // Nothing keeps the areas of a target outside the analysis up to date.
    const bool mustBeMember = istdTarget && istdTarget->TargetType() == IntegrationTargetType::Target &&
                              FindMember(Required(target)) == target;
    // For a member, a standard of type Target is replaced by the equal member. If there is none,
    // FindMember gives null and the target ends up without a standard. Channels, library items and
    // null are passed on as they are.
    Required(target)->SetNormalizedByTarget(mustBeMember ? FindMember(istdTarget) : istdTarget);
}

void Analyzer2::RemoveNormalizedByTarget(const std::shared_ptr<IntegrationTarget>& istdTarget)
{
    if (const auto member = FindMember(istdTarget))
        ReleaseDependants(*member);
    else if (istdTarget)
        ReleaseDependants(*istdTarget);
}

void Analyzer2::ReleaseDependants(IntegrationTarget& standard)
{
    // The list is taken before any link is cut, as cutting links changes who depends on the
    // standard. A standard normalised by itself is released too.
    const ItemList dependants = standard.Dependants();
    if (standard._normalizedBy == &standard)
        standard.SetNormalizedByTarget(nullptr);
    for (const auto& dependant : dependants)
        dependant->SetNormalizedByTarget(nullptr);
}

} // namespace Kelvor
