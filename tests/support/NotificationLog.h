#pragma once

#include "platform/core/Event.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// Records the property names that an object announces.
class NotificationLog {
public:
    explicit NotificationLog(const Platform::PropertyChangedEvent& event)
        : _subscription(event.Subscribe([this](std::string_view name) { _names.emplace_back(name); }))
    {}

    /// The names since the last call, in order.
    std::vector<std::string> Take() { return std::exchange(_names, {}); }

private:
    std::vector<std::string> _names;
    Platform::Subscription _subscription;
};

} // namespace Testing
