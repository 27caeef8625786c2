#pragma once

#include <string>
#include <vector>

namespace Kelvor {

struct Program {
    /// Runs Kelvor until its window is closed, and returns the exit status. There are no options.
    static int Main(const std::vector<std::string>& args);
};

} // namespace Kelvor
