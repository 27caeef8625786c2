/*
 * Holds weak references, so listing an item never keeps it alive: `Items` locks those still
 * living, and `Add` sweeps out dead links when the storage is full.
 */
#include "KelvorLibraryUWP/model/TargetLinks.h"

namespace Kelvor {

std::vector<std::shared_ptr<IntegrationTarget>> TargetLinks::Items() const
{
    std::vector<std::shared_ptr<IntegrationTarget>> living;
    living.reserve(_links.size());
    for (const auto& link : _links) {
        if (auto target = link.lock())
            living.push_back(std::move(target));
    }
    return living;
}

void TargetLinks::Add(std::weak_ptr<IntegrationTarget> target)
{
    // Sweeping only when the list would have to grow keeps adding cheap.
    if (_links.size() == _links.capacity())
        std::erase_if(_links, [](const auto& link) { return link.expired(); });
    _links.push_back(std::move(target));
}

void TargetLinks::Remove(const std::weak_ptr<IntegrationTarget>& target)
{
    // Compares control blocks instead of addresses, so an expired link can still be matched, and
    // duplicates go together.
    std::erase_if(_links, [&](const auto& link) { return !link.owner_before(target) && !target.owner_before(link); });
}

} // namespace Kelvor
