#pragma once

#include "KelvorLibraryUWP/analysis/Experiment.h"
#include "KelvorLibraryUWP/analysis/Target.h"

namespace Kelvor {

/// The older and simpler analysis object: raw areas of every target in every sample, without anchors, baseline or
/// normalisation. Unlike `Analyzer2` it announces nothing and recalculates nothing unasked: add the data files and the
/// targets, resolve the targets, deisotope if wanted, and calculate the areas.
class Analyzer {
public:
    using DataFileList = std::vector<std::shared_ptr<DataFile>>;
    using TargetList = std::vector<std::shared_ptr<Target>>;

    /// The setter does not tell the targets.
    const DataFileList& DataFiles() const { return _dataFiles; }
    void set_DataFiles(DataFileList value) { _dataFiles = std::move(value); }
    void AddDataFile(std::shared_ptr<DataFile> datafile);
    void AddDataFile(DataFileList datafiles);
    void ClearDataFiles();

    /// Sorted by resolving and by deisotoping. The setter does not hand the targets the data files.
    const TargetList& Targets() const { return _targets; }
    void set_Targets(TargetList value) { _targets = std::move(value); }
    void AddTarget(std::shared_ptr<Target> target);
    void AddTarget(TargetList targets);
    void ClearTargets();

    const Kelvor::Experiment& Experiment() const { return _experiment; }
    Kelvor::Experiment& Experiment() { return _experiment; }
    void set_Experiment(Kelvor::Experiment value) { _experiment = std::move(value); }

    // For the caller's information: no operation depends on them.
    bool AreasAreCalculated() const { return _areasAreCalculated; }
    void set_AreasAreCalculated(bool value) { _areasAreCalculated = value; }
    bool TargetsAreResolved() const { return _targetsAreResolved; }
    void set_TargetsAreResolved(bool value) { _targetsAreResolved = value; }
    bool IsDeisotoped() const { return _isDeisotoped; }
    void set_IsDeisotoped(bool value) { _isDeisotoped = value; }

    /// Finds each target's chromatogram in each sample.
    void ResolveAllTargets();

    /// Also makes each data file's `TotalArea` the sum of the targets' areas in it.
    void CalculateAllAreas();

    /// Leaves the totals.
    void ClearAllAreas();

    /// Works out anew which heavier targets each target's isotopes reach.
    void ResolveAllIsotopeEffects();
    int CountDeisotopingNumbers() const;

    /// Subtracts those isotopes from the present intensities; a second call subtracts them again.
    void DeisotopeAllTargets();

    /// Gives every chromatogram its intensities as read.
    void RewindToOriginal();

    /// A tab-separated table with a line for each sample of each target that `HasTraceData`. Defined in io/.
    std::string ResultText() const;

private:
    void MarkUnresolved();

    DataFileList _dataFiles;
    TargetList _targets;
    Kelvor::Experiment _experiment;
    bool _areasAreCalculated = false;
    bool _targetsAreResolved = false;
    bool _isDeisotoped = false;
};

} // namespace Kelvor
