#pragma once

#include "platform/core/TaskFwd.h"

#include <cstdint>

namespace Platform {

struct LoadMoreItemsResult {
    std::uint32_t Count = 0; ///< items added
};

/// A list that an item control fills page by page as the user nears its end.
class ISupportIncrementalLoading {
public:
    virtual ~ISupportIncrementalLoading() = default;

    virtual bool HasMoreItems() const = 0;
    virtual Task<LoadMoreItemsResult> LoadMoreItemsAsync(std::uint32_t count) = 0;
};

} // namespace Platform
