#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <string>

namespace Platform {

using ResourceDictionary = std::map<std::string, Object, std::less<>>;

/// Is handed the objects of a markup file that carry an `x:ConnectionId`, in the order of their ids.
class IComponentConnector {
public:
    virtual ~IComponentConnector() = default;

    /// `target` is boxed by `BoxInstance`.
    virtual void Connect(int connectionId, const Object& target) = 0;
};

/// The side of a view that the loader talks to. The markup compiler writes the implementation.
class Component : public IComponentConnector {
public:
    /// New bindings for the view's root or for the root of one instance of an item template; null for other ids.
    virtual std::shared_ptr<IComponentConnector> GetBindingConnector(int connectionId, const Object& target) = 0;

    /// What the markup's root declares as resources, by name.
    const std::shared_ptr<ResourceDictionary>& Resources() const { return _resources; }

    /// Expires with the view. A list can outlive it, because view models hold on to lists.
    Lifetime::Token WatchLifetime() const { return _lifetime.Watch(); }

private:
    std::shared_ptr<ResourceDictionary> _resources = std::make_shared<ResourceDictionary>();
    Lifetime _lifetime;
};

} // namespace Platform
