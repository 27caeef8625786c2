#pragma once

#include "platform/markup/PathStep.h"

namespace Platform {

/// Keeps the listeners of a binding object on the objects that its paths run through.
class BindingsTracking {
public:
    virtual ~BindingsTracking() = default;

    /// Watches `step.object` for the tracked properties under the step, in place of the object before it.
    void UpdateChildListeners(PathStep& step);

    /// Stops watching at `step` and everywhere below.
    void ReleaseAllListeners(PathStep& step);

    /// The property at this step may have a new value.
    Event<PathStep&> StepChanged;
};

} // namespace Platform
