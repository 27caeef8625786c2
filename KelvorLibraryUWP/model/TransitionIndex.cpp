#include "KelvorLibraryUWP/model/TransitionIndex.h"

#include "KelvorLibraryUWP/utility/Doubles.h"

#include <algorithm>

namespace Kelvor {

TransitionIndex::TransitionIndex(const std::vector<Transition>& transitions)
{
    _entries.reserve(transitions.size());
    for (const Transition& transition : transitions)
        _entries.push_back({transition, static_cast<int>(_entries.size())});
    std::ranges::sort(_entries, ByMass);
}

void TransitionIndex::Append(const Transition& transition)
{
    const Entry entry{transition, static_cast<int>(_entries.size())};
    _entries.insert(std::ranges::upper_bound(_entries, entry, ByMass), entry);
}

std::vector<int> TransitionIndex::FindSimilar(const Transition& wanted, const TransitionTolerance& tolerance,
                                              bool compareCE) const
{
    // The bounds are computed as `IsSimilarTo` does, so that rounding cannot lose a match. A NaN counts as too low.
    // Q3 is in order only within one Q1, and so narrows the search only where Q1 has to be exact.
    const bool isQ1Exact = tolerance.Q1() == 0;
    const auto isTooLow = [&](const Entry& entry) {
        if (isQ1Exact && entry.transition.Q1() == wanted.Q1())
            return !(wanted.Q3() <= entry.transition.Q3() + tolerance.Q3());
        return !(wanted.Q1() <= entry.transition.Q1() + tolerance.Q1());
    };
    const auto isTooHigh = [&](const Entry& entry) {
        return wanted.Q1() < entry.transition.Q1() - tolerance.Q1() ||
               (isQ1Exact && wanted.Q3() < entry.transition.Q3() - tolerance.Q3());
    };

    std::vector<int> positions;
    for (auto entry = std::ranges::partition_point(_entries, isTooLow); entry != _entries.end() && !isTooHigh(*entry);
         ++entry) {
        if (entry->transition.IsSimilarTo(wanted, tolerance, compareCE))
            positions.push_back(entry->position);
    }
    std::ranges::sort(positions);
    return positions;
}

bool TransitionIndex::ByMass(const Entry& a, const Entry& b)
{
    const int byQ1 = Utility::CompareDoubles(a.transition.Q1(), b.transition.Q1());
    return (byQ1 != 0 ? byQ1 : Utility::CompareDoubles(a.transition.Q3(), b.transition.Q3())) < 0;
}

} // namespace Kelvor
