#pragma once

#include "bench/Figures.h"
#include "tools/example_study/ExampleStudy.h"

namespace Kelvor::Bench {

/// Adds the size of the study's data files, and the floor: the time that it takes, on all cores, to read them into
/// memory that the process has never used and to take their MD5.
void MeasureFloor(const ExampleStudy::Study& study, Figures& figures);

/// The most bytes that this process has had resident so far.
double PeakMemory();

/// The bytes that this process has allocated and not yet freed.
double HeapInUse();

} // namespace Kelvor::Bench
