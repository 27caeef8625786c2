#pragma once

#include "KelvorLibraryUWP/analysis/Target.h"
#include "KelvorLibraryUWP/io/TargetRow.h"

namespace Kelvor::TextFileHandler {

/// Reads a tab-separated list of compounds into targets of the older analysis object.
/// A cell that is missing or cannot be read is a `FormatError` that names its line and column.
class TargetImporter {
public:
    TargetImporter() = delete;

    /// In file order; nothing if there is no such file or it lacks one of the `Text::compoundTitles`.
    static std::optional<std::vector<std::shared_ptr<Target>>> ImportTargets(const std::string& filename);

    /// Consumes the title line.
    static std::optional<Text::ColumnPositions> ReadHeader(Platform::TextReader& reader);

    /// Consumes one line; null at the end of the text, for a blank line, and unless both m/z values are positive.
    /// An empty collision energy is 0.
    static std::shared_ptr<Target> ReadTarget(Platform::TextReader& reader, const Text::ColumnPositions& header);
};

} // namespace Kelvor::TextFileHandler
