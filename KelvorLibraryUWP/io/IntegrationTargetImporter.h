#pragma once

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "KelvorLibraryUWP/io/TargetRow.h"
#include "platform/core/TaskFwd.h"

namespace Kelvor {

/// Reads target definitions (.tdf) and compound libraries, and writes the former. Both are tab-separated text with a
/// title line, and numbers in the current culture. Every operation closes the stream that it is given.
class IntegrationTargetImporter {
public:
    IntegrationTargetImporter() = delete;

    /// New items, made for `analyzer` but not added to it. Nothing if a title that the type requires is missing;
    /// `missingTitle`, if given, then receives it. A malformed row is a `FormatError` that names its line and column.
    static std::optional<ItemList> ImportTargets(Analyzer2* analyzer, Platform::Stream& stream,
                                                 const std::optional<TransitionTolerance>& tolerance,
                                                 IntegrationTargetType targettype, std::string* missingTitle = nullptr);

    /// The same: anchor rows are left to `RetentionTimeAnchorPoint::LoadAnchorPointsFromStream`.
    static std::optional<ItemList>
    ImportTargetsAndRetentionTimeAnchorPoints(Analyzer2* analyzer, Platform::Stream& stream,
                                              const std::optional<TransitionTolerance>& tolerance,
                                              IntegrationTargetType targettype);

    /// Each consumes one line. A line that is blank, of another type or without a transition gives null.
    static std::optional<Text::ColumnPositions>
    ReadHeader(Platform::TextReader& reader, IntegrationTargetType targettype, std::string* missingTitle = nullptr);
    static std::shared_ptr<IntegrationTarget> ReadTarget(Analyzer2* analyzer, Platform::TextReader& reader,
                                                         const Text::ColumnPositions& header,
                                                         const std::optional<TransitionTolerance>& tolerance,
                                                         IntegrationTargetType targettype);

    /// Writes the targets and the files' anchors. The task has finished on return, and holds a `true` for each data
    /// line. Without targets it holds nothing, and the stream is left open and untouched.
    static Platform::Task<std::optional<std::vector<bool>>>
    ExportTargets(Platform::Stream& stream, const ItemList& targets, const DataFileList& datafiles);

    /// Writes a plain list of targets: no "Type" column, and no anchors.
    static Platform::Task<std::vector<bool>> ExportTargets(Platform::Stream& stream, const ItemList& targets);
};

} // namespace Kelvor
