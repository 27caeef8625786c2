#pragma once

#include "KelvorLibraryUWP/utility/Values.h"

namespace Kelvor::Utility::Stats {

/// The population standard deviation; 0 for an empty sequence. No sequence is an `ArgumentNullError`.
double Stdev(OptionalValues values);

} // namespace Kelvor::Utility::Stats
