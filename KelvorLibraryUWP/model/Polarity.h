#pragma once

namespace Kelvor {

/// The charge of the ions measured. A data file may hold any other byte value too.
enum class Polarity { Positive = 0, Negative = 1, NotDefined = 2 };

} // namespace Kelvor
