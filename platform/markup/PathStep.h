#pragma once

#include "platform/core/Event.h"

#include <list>

namespace Platform {

class Binding;

/// An object on a binding's path, with its type left behind. It keeps the object, or else the object's owner, alive.
using PathObject = std::shared_ptr<void>;

/// How to reach one property of an owner whose type only the generated code knows. What does not apply is null.
struct StepAccess {
    std::string_view name;
    PathObject (*follow)(const PathObject& owner) = nullptr; ///< for paths that go on
    const PropertyChangedEvent& (*notifications)(void* owner) = nullptr;
    Subscription (*watchBindable)(void* owner, std::function<void()> changed) = nullptr;
};

/// The paths of a binding object form a tree of these, with the view or the item as its root.
struct PathStep {
    StepAccess access;
    PathStep* parent = nullptr;
    std::list<PathStep> children;   ///< in the order of their first use
    std::vector<Binding*> bindings; ///< those whose path ends here
    bool isTracked = false;
    PathObject object;       ///< whose properties the children are showing
    Subscriptions listeners; ///< on `object`, for the tracked children
};

} // namespace Platform
