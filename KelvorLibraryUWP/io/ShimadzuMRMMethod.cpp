/*
 * Loads targets from a file into a list sorted by transition and merges neighbours of nearly equal
 * Q1. The merging compares only adjacent targets, so it relies on that order.
 */
#include "KelvorLibraryUWP/io/ShimadzuMRMMethod.h"

#include "KelvorLibraryUWP/io/TargetImporter.h"

#include <span>

namespace Kelvor {
namespace {

// Changes `first` in place. With Q1 values 300.0, 300.1 and 300.2 and the names A, B and C, it
// gets 300.15 and "A / B / C"; going backwards while inserting at the front keeps the names in
// list order.
void Absorb(Target& first, std::span<const std::shared_ptr<Target>> others)
{
    double sum = 0;
    std::string names;
    for (auto other = others.rbegin(); other != others.rend(); ++other) {
        sum += (*other)->Transition().Q1();
        names.insert(0, " / " + (*other)->CompoundName());
    }
    Transition transition = first.Transition();
    transition.set_Q1(sum / static_cast<double>(others.size()));
    first.set_Transition(transition);
    first.set_CompoundName(first.CompoundName() + names);
}

} // namespace

bool ShimadzuMRMMethod::LoadTargetsFromSettingFile(const std::string& filename)
{
    const auto imported = TextFileHandler::TargetImporter::ImportTargets(filename);
    if (!imported)
        return false;
    _targets.insert(_targets.end(), imported->begin(), imported->end());
    SortByTransition(_targets);
    return true;
}

bool ShimadzuMRMMethod::ReduceTargetsByQ1()
{
    // The first target is measured against 0, so a run that begins there has no head and stays as it is.
    const auto startsRun = [&](std::size_t i) {
        const double previous = i == 0 ? 0 : _targets[i - 1]->Transition().Q1();
        return !(_targets[i]->Transition().Q1() - previous <= Constants::Q1Tolerance);
    };

    std::size_t endOfRun = _targets.size();
    // From the back, each gap is measured before either of its targets is changed, and erasing
    // leaves the positions still to visit untouched.
    for (std::size_t i = _targets.size(); i-- > 0;) {
        if (!startsRun(i))
            continue;
        const auto first = _targets.begin() + i + 1;
        const auto last = _targets.begin() + endOfRun;
        // A run of one has no others, and the mean would divide by zero.
        if (first != last)
            Absorb(*_targets[i], {first, last});
        _targets.erase(first, last);
        endOfRun = i;
    }
    return true;
}

} // namespace Kelvor
