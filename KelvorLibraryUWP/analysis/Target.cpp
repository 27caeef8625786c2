/*
 * Keeps a compound's data files, chromatograms and areas in step, integrates them and takes
 * isotope signal out of heavier targets. Files are added first, and `ResolveKelvor` then finds
 * their chromatograms. `SubtractIsotopes` changes the chromatograms held by the heavier targets,
 * so areas show its effect only if they are calculated afterwards.
 */
#include "KelvorLibraryUWP/analysis/Target.h"

#include "KelvorLibraryUWP/analysis/IsotopeShift.h"
#include "KelvorLibraryUWP/analysis/Schedule.h"
#include "KelvorLibraryUWP/formula/Isotope.h"
#include "platform/core/Parallel.h"

#include <algorithm>
#include <unordered_set>

namespace Kelvor {

Target::Target(std::string compoundName, const Kelvor::Transition& transition, double startTime, double endTime)
    : _compoundName(std::move(compoundName)), _transition(transition), _integrationStartTime(startTime),
      _integrationEndTime(endTime), _acquisitionStartTime(startTime), _acquisitionEndTime(endTime),
      _retentionTime((startTime + endTime) * 0.5), _integrationTimeWindow(endTime - startTime)
{}

void Target::SetSchedule(double retentiontime, double timewindow)
{
    // A refused window leaves the whole schedule as it was.
    const auto window = Schedule::Around(retentiontime, timewindow);
    if (!window)
        return;
    _integrationStartTime = window->start;
    _integrationEndTime = window->end;
    // Keeps the time asked for even if the window had to move: 0.3 with a width of 1 gives a
    // window from 0 to 1, but a retention time of 0.3.
    _retentionTime = retentiontime;
    _integrationTimeWindow = timewindow;
}

void Target::AddDataFile(std::shared_ptr<DataFile> datafile)
{
    if (!datafile)
        throw Platform::ArgumentNullError("datafile");
    // The three lists must grow together, as one index stands for the same sample in each. The
    // null and the 0 hold the place until the chromatogram is resolved and integrated.
    _dataFiles.push_back(std::move(datafile));
    _kelvor.push_back(nullptr);
    _areas.push_back(0);
}

int Target::RemoveDataFile(const DataFile& datafile)
{
    // Held to the end, because the list may be all that keeps `datafile` alive.
    const auto before = _dataFiles;
    // Going backwards keeps the positions below `i` the same in `before` and in the shrinking
    // lists.
    for (auto i = std::ssize(before) - 1; i >= 0; --i) {
        if (!before[i]->Equals(datafile))
            continue;
        _dataFiles.erase(_dataFiles.begin() + i);
        _kelvor.erase(_kelvor.begin() + i);
        _areas.erase(_areas.begin() + i);
    }
    return static_cast<int>(before.size() - _dataFiles.size());
}

void Target::ClearDataFiles()
{
    _dataFiles.clear();
    _kelvor.clear();
    _areas.clear();
}

void Target::ResolveKelvor()
{
    // Not `FindClosestKelvor`, which needs a sorted list: a file that was just read has its own order.
    for (std::size_t i = 0; i < _dataFiles.size(); ++i) {
        const auto positions = _dataFiles[i]->SelectKelvorWithTolerance(_transition, std::nullopt);
        // The areas are not touched here, so they must be calculated again after a new resolve.
        _kelvor[i] = positions.empty() ? nullptr : _dataFiles[i]->Kelvor()[positions.front()];
    }
}

void Target::CalculateAreaForSampleIndex(int sampleIndex)
{
    if (sampleIndex < 0 || sampleIndex >= std::ssize(_areas))
        throw Platform::LookupError("There is no sample " + std::to_string(sampleIndex) + ".");
    const auto& trace = _kelvor[sampleIndex];
    _areas[sampleIndex] = trace ? trace->TraceData().Integrate(_integrationStartTime, _integrationEndTime).area : 0;
}

void Target::CalculateAreaForAllSamples()
{
    // Each parallel step writes its own entry of `_areas`. The totals follow in a plain loop over
    // first positions, so a file at positions 0 and 2 contributes `_areas[0]` alone.
    Platform::ParallelFor(_areas.size(), [&](std::size_t i) { CalculateAreaForSampleIndex(static_cast<int>(i)); });
    // The area goes on top of what `TotalArea` already holds, so a second run adds it again unless
    // the total was reset in between.
    for (const std::size_t i : DistinctSamples())
        _dataFiles[i]->set_TotalArea(_dataFiles[i]->TotalArea() + _areas[i]);
}

void Target::ClearAreaForAllSamples()
{
    std::ranges::fill(_areas, 0);
}

double Target::IsotopeEffectToTarget(const Target& anotherTarget) const
{
    const auto shift = IsotopeShift::FromCompound(*this, anotherTarget._transition);
    if (!shift)
        return 0;
    return Formula::Isotope::iRatio(_formula, _ms2Formula, _ms2FormulaType, _depthOfDeisotoping, shift->precursor,
                                    shift->product);
}

void Target::SubtractIsotopes()
{
    constexpr double wholeRange = -1;
    // Two targets can share a chromatogram, so only the data files run side by side.
    for (const IsotopeEffect& effect : _deisotopeTargets) {
        // The effects hold weak pointers, and a target that has died since is skipped.
        const auto heavier = effect.target.lock();
        if (!heavier)
            continue;
        // A file that was added twice resolves to the same chromatogram twice; going through first
        // positions subtracts from it once.
        const auto samples = heavier->DistinctSamples();
        Platform::ParallelFor(samples.size(), [&](std::size_t n) {
            // Looked up by data file and not by index, because the two targets may list their
            // samples in different orders.
            const SingleTrace* source = ChromatogramIn(heavier->_dataFiles[samples[n]]);
            SingleTrace* affected = heavier->_kelvor[samples[n]].get();
            if (source && affected)
                affected->TraceData().Subtract(source->TraceData(), effect.ratio, wholeRange, wholeRange);
        });
    }
}

/// The first position of each data file.
std::vector<std::size_t> Target::DistinctSamples() const
{
    std::vector<std::size_t> positions;
    std::unordered_set<const DataFile*> seen;
    for (std::size_t i = 0; i < _dataFiles.size(); ++i) {
        if (seen.insert(_dataFiles[i].get()).second)
            positions.push_back(i);
    }
    return positions;
}

const SingleTrace* Target::ChromatogramIn(const std::shared_ptr<DataFile>& datafile) const
{
    const auto found = std::ranges::find(_dataFiles, datafile);
    // Null both for a file that is not among the samples and for one without a chromatogram.
    return found == _dataFiles.end() ? nullptr : _kelvor[found - _dataFiles.begin()].get();
}

void SortByTransition(std::vector<std::shared_ptr<Target>>& targets)
{
    // Must come before the sort, whose comparison dereferences each entry. Targets with equal
    // transitions keep their order.
    if (std::ranges::count(targets, nullptr) > 0)
        throw Platform::ArgumentNullError("targets");
    std::ranges::stable_sort(targets, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

} // namespace Kelvor
