#pragma once

#include "KelvorLibraryUWP/model/Transition.h"

#include <optional>

namespace Kelvor {

/// A transition and, where known, the minutes between which it is measured.
struct ChromChannel {
    Transition transition;
    std::optional<double> starttime;
    std::optional<double> endtime;

    /// The times do not count.
    bool Equals(const ChromChannel& other) const { return transition == other.transition; }
};

} // namespace Kelvor
