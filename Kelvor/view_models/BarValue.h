#pragma once

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include <functional>

namespace Kelvor::ViewModels {

/// The number that the bar of one record shows; NaN where there is none.
using BarValue = std::function<double(const AreaInformations&)>;

/// For a channel, the area. For a target, the first of these that it has: the similarity of the peak to its reference
/// shape, the concentration, the normalised area, the area above the baseline.
BarValue BarValueFor(const IntegrationTarget& item);

} // namespace Kelvor::ViewModels
