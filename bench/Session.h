#pragma once

#include "bench/Figures.h"
#include "tools/example_study/ExampleStudy.h"

namespace Kelvor::Bench {

/// Reviews the study in the real window, from opening its files to closing them, and measures each step up to the
/// finished picture. The figures for memory are those of the whole process, which should have done nothing else.
/// A step that does not have its effect is an error.
Figures MeasureSession(const ExampleStudy::Study& study);

} // namespace Kelvor::Bench
