#pragma once

namespace Platform {

/// A view's bindings, as the view itself sees them.
class IBindings {
public:
    virtual ~IBindings() = default;

    /// `Update`, unless that has happened.
    virtual void Initialize() = 0;

    /// Writes every target, and follows the sources from now on.
    virtual void Update() = 0;

    /// Neither follows the sources nor writes back to them until the next update.
    virtual void StopTracking() = 0;
};

} // namespace Platform
