#pragma once

#include "KelvorLibraryUWP/model/Transition.h"

#include <vector>

namespace Kelvor {

/// Finds transitions in a list by bisection.
class TransitionIndex {
public:
    TransitionIndex() = default;
    explicit TransitionIndex(const std::vector<Transition>& transitions);

    /// Adds the transition at the list's next position.
    void Append(const Transition& transition);

    /// The positions, ascending, of the transitions that are similar to `wanted`.
    std::vector<int> FindSimilar(const Transition& wanted, const TransitionTolerance& tolerance,
                                 bool compareCE = true) const;

private:
    struct Entry {
        Transition transition;
        int position;
    };

    static bool ByMass(const Entry& a, const Entry& b);

    std::vector<Entry> _entries; ///< by Q1, then Q3
};

} // namespace Kelvor
