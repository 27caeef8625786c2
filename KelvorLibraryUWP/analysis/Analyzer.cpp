/*
 * Keeps each data file introduced to each target, whichever of them is added first, and runs the
 * analysis steps over the whole target list. Adding or clearing only resets the status flags, so
 * the caller has to start the steps again. Isotope effects have to be stored by
 * ResolveAllIsotopeEffects before DeisotopeAllTargets has anything to subtract, and areas
 * calculated before a subtraction or a rewind do not follow the changed intensities. The steps
 * that depend on mass order sort the shared list in place, so its order changes for callers too.
 */
#include "KelvorLibraryUWP/analysis/Analyzer.h"

#include "platform/core/Parallel.h"

#include <algorithm>
#include <span>

namespace Kelvor {
namespace {

/// The effects of `source` on the targets that follow it in order of mass.
std::vector<Target::IsotopeEffect> IsotopeEffects(const Target& source,
                                                  std::span<const std::shared_ptr<Target>> following)
{
    std::vector<Target::IsotopeEffect> effects;
    Platform::OrderedSet<const Target*> reached;
    // Stopping at the first target out of reach is right only if the span ascends by Q1. With a
    // source at 500, a depth of 3 and a tolerance of 0.5, a target at 503.5 is still examined and
    // one at 503.6 ends the search.
    for (const auto& heavier : following) {
        if (heavier->Transition().Q1() - source.DepthOfDeisotoping() - Constants::Q1Tolerance >
            source.Transition().Q1())
            break;
        const double ratio = source.IsotopeEffectToTarget(*heavier);
        // The ratio is tested first, so only targets that are really affected enter the set. A
        // target listed twice yields a single effect.
        if (ratio > 0 && reached.Add(heavier.get()))
            effects.push_back({heavier, ratio});
    }
    return effects;
}

} // namespace

void Analyzer::AddDataFile(std::shared_ptr<DataFile> datafile)
{
    AddDataFile(DataFileList{std::move(datafile)});
}

void Analyzer::AddDataFile(DataFileList datafiles)
{
    // The whole list is checked before anything changes, so a null entry leaves files and targets
    // as they were.
    if (std::ranges::count(datafiles, nullptr) > 0)
        throw Platform::ArgumentNullError("datafiles");
    for (const auto& datafile : datafiles) {
        for (const auto& target : _targets)
            target->AddDataFile(datafile);
        _dataFiles.push_back(datafile);
    }
    MarkUnresolved();
}

void Analyzer::ClearDataFiles()
{
    _dataFiles.clear();
    for (const auto& target : _targets)
        target->ClearDataFiles();
    MarkUnresolved();
    _isDeisotoped = false;
}

void Analyzer::AddTarget(std::shared_ptr<Target> target)
{
    AddTarget(TargetList{std::move(target)});
}

void Analyzer::AddTarget(TargetList targets)
{
    if (std::ranges::count(targets, nullptr) > 0)
        throw Platform::ArgumentNullError("targets");
    for (const auto& target : targets) {
        for (const auto& datafile : _dataFiles)
            target->AddDataFile(datafile);
        _targets.push_back(target);
    }
    MarkUnresolved();
}

void Analyzer::ClearTargets()
{
    _targets.clear();
    MarkUnresolved();
    _isDeisotoped = false;
}

void Analyzer::MarkUnresolved()
{
    _targetsAreResolved = false;
    _areasAreCalculated = false;
}

void Analyzer::ResolveAllTargets()
{
    SortByTransition(_targets);
    for (const auto& target : _targets)
        target->ResolveKelvor();
    _targetsAreResolved = true;
}

void Analyzer::CalculateAllAreas()
{
    // The totals start from zero because the targets' areas accumulate in them; without this a
    // second call would count each area twice.
    for (const auto& datafile : _dataFiles)
        datafile->set_TotalArea(0);
    for (const auto& target : _targets)
        target->CalculateAreaForAllSamples();
    _areasAreCalculated = true;
}

void Analyzer::ClearAllAreas()
{
    for (const auto& target : _targets)
        target->ClearAreaForAllSamples();
    _areasAreCalculated = false;
}

void Analyzer::ResolveAllIsotopeEffects()
{
    SortByTransition(_targets);
    // Stored afterwards, on one thread: the list may hold a target twice.
    std::vector<std::vector<Target::IsotopeEffect>> effects(_targets.size());
    // Each task writes only its own slot and the list itself is not changed meanwhile, so no lock
    // is needed. For the last target the subspan is empty.
    Platform::ParallelFor(_targets.size(), [&](std::size_t i) {
        effects[i] = IsotopeEffects(*_targets[i], std::span(_targets).subspan(i + 1));
    });
    for (std::size_t i = 0; i < _targets.size(); ++i)
        _targets[i]->set_DeisotopeTargets(std::move(effects[i]));
    _areasAreCalculated = false;
}

int Analyzer::CountDeisotopingNumbers() const
{
    std::size_t count = 0;
    for (const auto& target : _targets)
        count += target->DeisotopeTargets().size();
    return static_cast<int>(count);
}

void Analyzer::DeisotopeAllTargets()
{
    // Lightest first: a target is clean by the time it is subtracted from others.
    SortByTransition(_targets);
    for (const auto& target : _targets)
        target->SubtractIsotopes();
    _isDeisotoped = true;
}

void Analyzer::RewindToOriginal()
{
    // Goes through the data files rather than the targets, so chromatograms that no target has
    // found are restored as well.
    for (const auto& datafile : _dataFiles) {
        for (const auto& trace : datafile->Kelvor())
            trace->TraceData().RewindToOriginal();
    }
    _areasAreCalculated = false;
    _isDeisotoped = false;
}

} // namespace Kelvor
