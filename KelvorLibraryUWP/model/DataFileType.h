#pragma once

namespace Kelvor {

/// The part that a sample plays in a study.
enum class DataFileType { Standard = 0, QC = 1, Blank = 2, Unknown = 3 };

} // namespace Kelvor
