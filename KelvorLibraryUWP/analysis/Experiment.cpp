/*
 * Adds a named group to the experiment unless an existing group has exactly that name, compared
 * case-sensitively.
 */
#include "KelvorLibraryUWP/analysis/Experiment.h"

#include <algorithm>

namespace Kelvor {

bool Experiment::AddGroup(const std::string& groupname)
{
    if (std::ranges::find(_groups, groupname, &ExperimentalGroup::Name) != _groups.end())
        return false;
    _groups.push_back(std::make_shared<ExperimentalGroup>(groupname));
    return true;
}

} // namespace Kelvor
