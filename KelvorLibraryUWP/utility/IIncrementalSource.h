#pragma once

#include "platform/core/TaskFwd.h"

#include <cstdint>
#include <vector>

namespace Kelvor {

/// Where an `IncrementalLoadingCollection` gets its pages.
template <class T>
class IIncrementalSource {
public:
    virtual ~IIncrementalSource() = default;

    /// Called on a pool thread. An empty page means that there are no more items.
    virtual Platform::Task<std::vector<T>> GetPagedItems(std::uint32_t head, std::uint32_t count) = 0;
};

} // namespace Kelvor
