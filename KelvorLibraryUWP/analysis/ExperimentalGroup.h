#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

/// Samples that belong together, under a name.
class ExperimentalGroup {
public:
    explicit ExperimentalGroup(std::string groupname) : _name(std::move(groupname)) {}

    const std::string& Name() const { return _name; }
    void set_Name(std::string value) { _name = std::move(value); }

    const std::vector<std::shared_ptr<DataFile>>& DataFiles() const { return _dataFiles; }

    /// False if an equal data file is in the group already.
    bool AddDataFile(std::shared_ptr<DataFile> df);

    /// False if no equal data file is in the group.
    bool RemoveDataFile(const DataFile& df);

private:
    std::vector<std::shared_ptr<DataFile>>::const_iterator Find(const DataFile& df) const;

    std::string _name;
    std::vector<std::shared_ptr<DataFile>> _dataFiles;
};

} // namespace Kelvor
