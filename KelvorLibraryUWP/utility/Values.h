#pragma once

#include <optional>
#include <span>

namespace Kelvor::Utility {

/// A view of numbers held elsewhere. Vectors and sample arrays convert to both of these.
using Values = std::span<const double>;
using OptionalValues = std::optional<Values>;

} // namespace Kelvor::Utility
