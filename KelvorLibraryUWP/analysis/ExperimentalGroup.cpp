/*
 * Keeps a group's data files free of duplicates: adding and removing both look a file up by
 * `Equals`, not by pointer.
 */
#include "KelvorLibraryUWP/analysis/ExperimentalGroup.h"

#include <algorithm>

namespace Kelvor {

bool ExperimentalGroup::AddDataFile(std::shared_ptr<DataFile> df)
{
    if (!df)
        throw Platform::ArgumentNullError("df");
    if (Find(*df) != _dataFiles.end())
        return false;
    _dataFiles.push_back(std::move(df));
    return true;
}

bool ExperimentalGroup::RemoveDataFile(const DataFile& df)
{
    // The argument may be a different object; the member that equals it is the one removed.
    const auto found = Find(df);
    if (found == _dataFiles.end())
        return false;
    _dataFiles.erase(found);
    return true;
}

std::vector<std::shared_ptr<DataFile>>::const_iterator ExperimentalGroup::Find(const DataFile& df) const
{
    return std::ranges::find_if(_dataFiles, [&](const auto& member) { return member->Equals(df); });
}

} // namespace Kelvor
