#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

/// Calls `body` for 0 … `count` − 1 on all cores and returns when every call has. May be nested.
/// If calls fail, the error of the lowest index is raised, so that the outcome does not depend on timing.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

} // namespace Platform
