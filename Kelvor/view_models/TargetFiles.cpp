/*
 * Moves libraries and target definitions between files and the analyzer's types. Definitions are
 * parsed twice from the same bytes, once for targets and once for anchors; the anchors then carry
 * each target's window from the saved time axis to the present one. Libraries skip that second
 * step.
 */
#include "Kelvor/view_models/TargetFiles.h"

#include "KelvorLibraryUWP/io/IntegrationTargetImporter.h"
#include "KelvorLibraryUWP/model/RetentionTimeAnchorPoint.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Task.h"

#include <cmath>

namespace Kelvor::ViewModels::TargetFiles {

using namespace Platform;

namespace {

/// For each open data file, from the corrected time of the definitions to the file's own time.
using SavedAnchors = OrderedMap<std::shared_ptr<DataFile>, AnchorMap>;

ItemList ReadItems(std::string bytes, Analyzer2& analyzer, const std::optional<TransitionTolerance>& tolerance,
                   IntegrationTargetType type)
{
    MemoryStream stream(std::move(bytes));
    std::string missingTitle;
    auto items = IntegrationTargetImporter::ImportTargets(&analyzer, stream, tolerance, type, &missingTitle);
    // An empty result means a missing column, whose title the importer has left in `missingTitle`.
    if (!items)
        throw FormatError("The column \"" + missingTitle + "\" is missing.");
    return std::move(*items);
}

SavedAnchors ReadAnchors(std::string bytes, const DataFileList& openFiles)
{
    MemoryStream stream(std::move(bytes));
    auto rows = RetentionTimeAnchorPoint::LoadAnchorPointsFromStream(stream);
    if (!rows)
        return {};
    SavedAnchors anchors;
    // Rows are grouped by the open file that owns them, and times that aren't finite are dropped
    // because they can't be interpolated between.
    for (const auto& row : RetentionTimeAnchorPoint::ResolveOwners(*rows, openFiles)) {
        // Of two rows with one corrected time, the first counts.
        if (std::isfinite(row.CorrectedTime()) && std::isfinite(row.OriginalTime()))
            anchors[row.Owner()].try_emplace(row.CorrectedTime(), row.OriginalTime());
    }
    return anchors;
}

/// The mean over the files, taken as a mean shift so that a time which no file moves stays the same to the last bit.
double OnPresentAxis(double savedTime, const SavedAnchors& anchors)
{
    double shifts = 0;
    // Goes from saved to original time, then to present corrected time. If two files take 5.0 to
    // 5.2 and 5.4, the shifts add up to 0.6 and the result is 5.3.
    for (const auto& [dataFile, toOriginalTime] : anchors)
        shifts += dataFile->ToCorrectedTime(Utility::Points::Lerp(savedTime, toOriginalTime, true)) - savedTime;
    // Without anchors the sum is 0, so this also avoids dividing by zero.
    return shifts == 0 || !std::isfinite(savedTime) ? savedTime : savedTime + shifts / anchors.size();
}

} // namespace

ItemList ReadLibrary(const StorageFile& file, Analyzer2& analyzer)
{
    return ReadItems(file.OpenForRead()->ReadToEnd(), analyzer, std::nullopt, IntegrationTargetType::Reference);
}

ItemList ReadDefinitions(const StorageFile& file, Analyzer2& analyzer)
{
    // Kept in a variable because both parsers need the full content.
    const std::string bytes = file.OpenForRead()->ReadToEnd();
    ItemList targets = ReadItems(bytes, analyzer, TransitionTolerance(0.2, 0.2, 0), IntegrationTargetType::Target);
    const SavedAnchors anchors = ReadAnchors(bytes, *analyzer.DataFiles());
    for (const auto& target : targets) {
        const TimeWindow& saved = *target->IntegrationTimeWindow();
        // Both ends are computed before the call, so moving the window can't affect the reading of
        // its end.
        target->MoveIntegrationTimeWindow(OnPresentAxis(saved.start(), anchors), OnPresentAxis(saved.end(), anchors));
    }
    return targets;
}

void WriteDefinitions(const StorageFile& file, const Analyzer2& analyzer)
{
    // Exporting to memory first means that the file isn't touched until the text is complete.
    MemoryStream text;
    if (Result(IntegrationTargetImporter::ExportTargets(text, analyzer.Targets()->Items(), *analyzer.DataFiles())))
        file.ReplaceContents(text.Bytes());
}

} // namespace Kelvor::ViewModels::TargetFiles
