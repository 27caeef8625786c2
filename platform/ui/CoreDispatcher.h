#pragma once

#include "platform/core/TaskFwd.h"

#include <functional>

namespace Platform {

/// Hands work to the UI thread. May be copied to and used from any thread.
class CoreDispatcher {
public:
    /// Queues `action`; the task finishes with it, and holds its error.
    Task<> RunAsync(std::function<void()> action) const;
};

} // namespace Platform
