#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include <string>
#include <string_view>

// A plain recalculation of an analysis from what the user can see: the open files with their anchors, intensities,
// types and levels, and the items' transitions, tolerances, windows and standards. It reads no stored result and no
// relation, and remembers nothing. Each function describes the first difference it finds, and is empty if all agree:
//
//     EXPECT_EQ(Discrepancy(analyzer), "");

namespace Testing {

/// Checks the channels, every area record, the targets' calibration curves, and both tables as the analysis builds
/// them.
std::string Discrepancy(const Kelvor::Analyzer2& analyzer);

/// Check a table from elsewhere, such as the clipboard.
std::string ChannelTableDiscrepancy(const Kelvor::Analyzer2& analyzer, std::string_view table);
std::string TargetTableDiscrepancy(const Kelvor::Analyzer2& analyzer, std::string_view table);

} // namespace Testing
