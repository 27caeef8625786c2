#pragma once

#include "tools/analyst/Analyst.h"

namespace Kelvor::Tour {

struct Results {
    Driver::Table channels;
    Driver::Table targets;
};

/// Plays the README's walk-through on the example study in `studyFolder`, and leaves the window as it then stands.
/// A dialog from the program is an error.
Results WalkThrough(Driver::Analyst& analyst, const std::string& studyFolder);

} // namespace Kelvor::Tour
