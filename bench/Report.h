#pragma once

#include "bench/Figures.h"

namespace Kelvor::Bench {

struct Results {
    Figures reference;
    Figures twiceTheFiles;
    Figures twiceTheTransitions;
    Figures doubleScale; ///< the reference study on a screen at 200 %
};

/// A Markdown table: each figure's median, its ratio, its bar, and whether it meets the bar.
std::string Report(const Results& results);

} // namespace Kelvor::Bench
