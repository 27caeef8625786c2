#pragma once

#include "KelvorLibraryUWP/analysis/Target.h"

namespace Kelvor {

/// The targets that an acquisition method is to measure.
class ShimadzuMRMMethod {
public:
    const std::vector<std::shared_ptr<Target>>& Targets() const { return _targets; }
    void set_Targets(std::vector<std::shared_ptr<Target>> value) { _targets = std::move(value); }

    /// Adds what `TargetImporter` reads and sorts the list by transition; false, and no change, if it reads nothing.
    bool LoadTargetsFromSettingFile(const std::string& filename);

    /// Merges each run of sorted targets whose Q1 lie within 0.2 of their neighbours' into the first of the run, which
    /// gets all their names and the mean Q1 of the others. Always true.
    bool ReduceTargetsByQ1();

private:
    std::vector<std::shared_ptr<Target>> _targets;
};

} // namespace Kelvor
