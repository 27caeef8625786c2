#pragma once

#include "KelvorLibraryUWP/analysis/ExperimentalGroup.h"

namespace Kelvor {

/// The groups into which the samples of an `Analyzer` are divided.
class Experiment {
public:
    const std::vector<std::shared_ptr<ExperimentalGroup>>& Groups() const { return _groups; }

    /// False if a group has exactly this name already.
    bool AddGroup(const std::string& groupname);

    /// False unless this very object is one of the groups.
    bool RemoveGroup(std::shared_ptr<ExperimentalGroup> group) { return std::erase(_groups, group) > 0; }

    void Clear() { _groups.clear(); }

private:
    std::vector<std::shared_ptr<ExperimentalGroup>> _groups;
};

} // namespace Kelvor
