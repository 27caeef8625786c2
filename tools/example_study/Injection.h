#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"
#include "tools/example_study/ExampleStudy.h"

#include <random>

namespace Kelvor::ExampleStudy {

/// The largest `Sample::drift`, early or late.
inline constexpr double MaximumDrift = 0.03;

/// The stretch that holds a compound's whole peak, whatever the drift.
TimeRange PeakWindow(double retentionTime);

/// The chromatograms that an instrument would record of the sample: tailing peaks, the isotopes of lighter compounds,
/// a baseline and noise.
TraceList Inject(const Sample& sample, const std::vector<Compound>& compounds, int points, std::mt19937& random);

} // namespace Kelvor::ExampleStudy
