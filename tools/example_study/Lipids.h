#pragma once

#include "tools/example_study/ExampleStudy.h"

namespace Kelvor::ExampleStudy {

/// The internal standards, then the phospholipids of blood plasma, then as many triacylglycerols as it takes.
std::vector<Compound> MakeLipids(int count, int internalStandards);

} // namespace Kelvor::ExampleStudy
