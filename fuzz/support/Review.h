#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"

// What an analyst does with whatever the program has accepted.

namespace Fuzzing {

/// A small sample with the `GUID` `name` and the two transitions of `soundCompounds`, its peaks `delay` minutes late.
std::shared_ptr<Kelvor::DataFile> SoundFile(const std::string& name, double delay);

/// Two compounds two daltons apart, fit to be loaded as targets and as a library.
inline constexpr std::string_view soundCompounds =
    "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime\tFormula\tMS2Formula\tMS2FormulaType\n"
    "PC 34:2\t758.6\t184.1\t25\tPositive\t0.3\t1.2\tC42H81NO8P\tC5H15NO4P\tConstantProduct\n"
    "PC 34:1\t760.6\t184.1\t25\tPositive\t0.5\t1.4\tC42H83NO8P\tC5H15NO4P\tConstantProduct\n";

/// Adds the items of a target-definition file or a compound library, and the anchors of the former.
/// A malformed row is a `FormatError`, and changes nothing.
void LoadTargets(Kelvor::Analyzer2& analyzer, std::string_view text);
void LoadLibrary(Kelvor::Analyzer2& analyzer, std::string_view text);

/// Sets windows, normalises, deisotopes, anchors, finds features, averages, tabulates, draws and saves, and at last
/// closes the files. At least one must be open.
void Review(Kelvor::Analyzer2& analyzer);

} // namespace Fuzzing
