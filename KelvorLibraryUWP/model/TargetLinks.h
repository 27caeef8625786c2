#pragma once

#include <memory>
#include <vector>

namespace Kelvor {

class IntegrationTarget;

/// A list of items that belong to the analysis. An item that dies drops out of it.
class TargetLinks {
public:
    /// The living items, in the order in which they were added.
    std::vector<std::shared_ptr<IntegrationTarget>> Items() const;

    void Add(std::weak_ptr<IntegrationTarget> target);
    void Remove(const std::weak_ptr<IntegrationTarget>& target);
    void Clear() { _links.clear(); }

private:
    std::vector<std::weak_ptr<IntegrationTarget>> _links;
};

} // namespace Kelvor
