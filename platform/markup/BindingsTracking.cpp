/*
 * Attaches listeners to a step's object for its tracked child properties and raises StepChanged
 * with the child concerned. The step itself stores them, so moving to another object means
 * clearing that store and filling it again.
 */
#include "platform/markup/BindingsTracking.h"

namespace Platform {

void BindingsTracking::UpdateChildListeners(PathStep& step)
{
    // Cleared even if there is no new object, or the old one would go on reporting.
    step.listeners.Clear();
    if (!step.object)
        return;
    for (PathStep& child : step.children) {
        if (!child.isTracked)
            continue;
        // Holds references to the tracker and the child, so both must outlive the listener.
        const auto changed = [this, &child] { StepChanged.Raise(child); };
        if (child.access.watchBindable)
            step.listeners += child.access.watchBindable(step.object.get(), changed);
        if (child.access.notifications) {
            // Names that no binding reads may arrive on any thread, so the comparison uses the handler's own data.
            step.listeners += child.access.notifications(step.object.get())
                                  .Subscribe([changed, watched = child.access.name](std::string_view name) {
                                      // An empty name counts as a change of every watched
                                      // property.
                                      if (name.empty() || name == watched)
                                          changed();
                                  });
        }
    }
}

void BindingsTracking::ReleaseAllListeners(PathStep& step)
{
    step.listeners.Clear();
    for (PathStep& child : step.children)
        ReleaseAllListeners(child);
}

} // namespace Platform
