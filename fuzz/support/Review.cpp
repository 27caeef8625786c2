/*
 * Drives an `Analyzer2` through the work of a whole session and checks what comes out. Text is
 * first loaded as targets with anchors, or as a library; the review then works on the state this
 * leaves in the analyzer, from deisotoping and peak finding to drawing, derived files, tables and
 * a round trip of the saved targets. The steps share that one analyzer and build on each other, so
 * their order matters, and at the end the files are closed. A result that breaks a claim surfaces
 * as the `logic_error` of `Require`.
 */
#include "fuzz/support/Review.h"

#include "KelvorLibraryUWP/io/IntegrationTargetImporter.h"
#include "KelvorLibraryUWP/rendering/ChromGeometry.h"
#include "fuzz/support/Fuzzing.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Text.h"
#include "tests/support/Await.h"
#include "tests/support/Builders.h"

#include <algorithm>
#include <cmath>

namespace Fuzzing {
namespace {

using namespace Kelvor;

std::optional<ItemList> Import(Analyzer2& analyzer, std::string_view text, IntegrationTargetType type)
{
    Platform::MemoryStream stream{std::string(text)};
    return IntegrationTargetImporter::ImportTargets(&analyzer, stream, std::nullopt, type);
}

// Needs an open file, as it draws the first one. The traces come from `channel` and the
// integration window from `integrated`, which may be the same object.
void DrawPanel(const Analyzer2& analyzer, const IntegrationTarget& channel, const IntegrationTarget& integrated)
{
    const auto& file = analyzer.DataFiles()->front();
    const auto traces = channel.KelvorOf(file);
    KelvorLibraryUWP::ChromGeometry panel;
    panel.set_Kelvor({traces.begin(), traces.end()});
    panel.set_FileName(file->FileName());
    panel.set_IntegrationTimeWindow(*integrated.IntegrationTimeWindow());
    panel.set_DisplayTimeWindow(*analyzer.DisplayTimeWindow());
    panel.set_DisplayIntensityRange(*analyzer.DisplayIntensityRange());
    std::vector<double> anchors;
    for (const auto& [original, corrected] : *file->RetentionTimeAnchorPoints())
        anchors.push_back(corrected);
    panel.set_AnchorPoints(anchors);
    panel.GetRenderedTarget(Platform::Size{260, 140}, 96);
    panel.pointerToTime(150);
}

/// Selects the channel, drags over its first chromatogram, aligns the files on it and looks for features.
void WorkOn(Analyzer2& analyzer, const std::shared_ptr<IntegrationTarget>& channel)
{
    analyzer.SelectChannel(channel);
    // Runs at most once, and not at all for a channel without a chromatogram in the first file.
    // The channel is selected beforehand because `_FindPeakAndAddAnchor` takes no argument and can
    // only go by the analyzer's state.
    for (const auto& trace : channel->KelvorOf(analyzer.DataFiles()->front()) | std::views::take(1)) {
        if (!trace->IsEmpty())
            channel->IntegrationTimeWindow()->Set(trace->StartTime(), trace->EndTime() - 0.01);
        analyzer._FindPeakAndAddAnchor();
        analyzer.FindFeaturesAndAddTargets(*trace);
    }
    analyzer.UpdateDisplayRanges();
    DrawPanel(analyzer, *channel, *channel);
}

void NormalizeByFirstTarget(Analyzer2& analyzer)
{
    const ItemList targets(analyzer.Targets()->begin(), analyzer.Targets()->end());
    if (targets.empty())
        return;
    targets.front()->set_IsInternalStandard(true);
    // With a single target, first and last are the same, and it is normalised by itself.
    analyzer.SetNormalizedByTarget(targets.back(), targets.front());
}

void ZoomToFirstTarget(Analyzer2& analyzer)
{
    if (analyzer.Targets()->empty())
        return;
    const auto target = *analyzer.Targets()->begin();
    analyzer.SelectTarget(target);
    analyzer.set_CustomDisplayTimeWindowType(CustomDisplayTimeWindowType::IntegrationTimeWindowWithMargin);
    analyzer.set_IsInZoomMode(true);
    DrawPanel(analyzer, *analyzer.SelectedChannel(), *target);
}

/// Such times can give a grid of millions of points, which takes long and shows nothing new. Still larger ones are
/// refused at once.
bool IsSlowToAverage(const std::shared_ptr<DataFile>& file)
{
    // NaN fails both comparisons, so it does not count as slow.
    return std::ranges::any_of(file->Kelvor(), [](const auto& trace) {
        return std::ranges::any_of(trace->CorrectedTime(),
                                   [](double t) { return std::abs(t) > 60 && std::abs(t) < 1e9; });
    });
}

void AddDerivedFiles(Analyzer2& analyzer)
{
    if (std::ranges::any_of(*analyzer.DataFiles(), IsSlowToAverage))
        return;
    std::shared_ptr<DataFile> average;
    try {
        average = analyzer.GetAveragedDataFile();
    } catch (const Platform::InvalidOperationError&) {
        return; // the times span too much for a grid
    }
    analyzer.AddDataFile(average);
    for (const auto& derivative : analyzer.GetDifferentiatedDataFile(*average, 1))
        analyzer.AddDataFile(derivative);
}

void RequireRectangular(const std::string& table)
{
    const auto lines = Platform::SplitLines(table);
    // The first line sets the number of tabs; it is read only inside the loop, so a table without
    // lines passes.
    for (const std::string_view line : lines)
        Require(std::ranges::count(line, '\t') == std::ranges::count(lines[0], '\t'), "each row has all its cells");
}

void Tabulate(const Analyzer2& analyzer)
{
    for (const auto& file : *analyzer.DataFiles())
        file->CalculateTotalArea();
    RequireRectangular(analyzer.ResultText());
    RequireRectangular(analyzer.ResultTargetText());
    RequireRectangular(analyzer.ConfirmationMRMTransitions());
    RequireRectangular(analyzer.ConfirmationMRMTransitionsOldVersion());
    // The areas come as functions, so each must be called for its calculation to run.
    for (const auto& [tag, areas] : *analyzer.GroupedAreas())
        areas();
}

void SaveAndLoadTargets(Analyzer2& analyzer)
{
    Platform::MemoryStream saved;
    const ItemList targets(analyzer.Targets()->begin(), analyzer.Targets()->end());
    Platform::Result(IntegrationTargetImporter::ExportTargets(saved, targets, *analyzer.DataFiles()));
    RequireRectangular(saved.Bytes());
    // The targets are still in the analyzer, so this also loads items it already has.
    LoadTargets(analyzer, saved.Bytes());
}

} // namespace

std::shared_ptr<DataFile> SoundFile(const std::string& name, double delay)
{
    using namespace Testing;
    // With a `delay` of 0.1 the two peaks come at 0.8 and 1.0.
    const auto peakAt = [&](double time) { return MakePeaks({{time + delay, 50000, 0.1}}, 10, {0, 2, 41}); };
    const auto file = MakeDataFile(name, {{MakeTransition(758.6), peakAt(0.7)}, {MakeTransition(760.6), peakAt(0.9)}});
    file->set_GUID(name);
    return file;
}

void LoadTargets(Analyzer2& analyzer, std::string_view text)
{
    // Read before the analyzer is touched, so a `FormatError` here changes nothing. The anchors
    // come from the same text through a second stream and are matched with the open files, so
    // those must be added first.
    const auto targets = Import(analyzer, text, IntegrationTargetType::Target);
    Platform::MemoryStream stream{std::string(text)};
    if (auto anchors = RetentionTimeAnchorPoint::LoadAnchorPointsFromStream(stream)) {
        for (const auto& anchor : RetentionTimeAnchorPoint::ResolveOwners(*anchors, *analyzer.DataFiles()))
            analyzer.SetRetentionTimeAnchor(anchor);
    }
    analyzer.AddTargets(targets.value_or(ItemList()));
    analyzer.CalculateAllAreas();
}

void LoadLibrary(Analyzer2& analyzer, std::string_view text)
{
    // Waits until the items are in, as the caller looks at `LibraryItems` right after.
    if (const auto items = Import(analyzer, text, IntegrationTargetType::Reference))
        Testing::Await(analyzer.AddLibraryItems(*items));
}

void Review(Analyzer2& analyzer)
{
    analyzer.set_GroupingTags(std::make_shared<TagSet>(TagSet{"a"}));
    // With one open file both calls reach the same one, and the second setting stands.
    analyzer.SetDataFileType(analyzer.DataFiles()->front(), DataFileType::Standard, 1);
    analyzer.SetDataFileType(analyzer.DataFiles()->back(), DataFileType::Standard, 2);

    analyzer.ResolveAllIsotopeEffects(DeisotopeStrategy::Aggressive);
    analyzer.DeisotopeAllTargets(DeisotopeStrategy::Aggressive);
    analyzer.CalculateAllAreas();

    // A copy, because `WorkOn` adds targets and moves the selection while the loop runs.
    const ItemList channels = analyzer.Channels()->Items();
    for (const auto& channel : channels | std::views::take(2))
        WorkOn(analyzer, channel);
    analyzer.AddTargetsAboveIntensityThreshold(100, 1.5, 0.1, 0.2);
    NormalizeByFirstTarget(analyzer);
    ZoomToFirstTarget(analyzer);
    AddDerivedFiles(analyzer);
    Tabulate(analyzer);
    SaveAndLoadTargets(analyzer);

    analyzer.RemoveDeisotopingResultsForAllTargets();
    // Goes over a copy, since each removal changes the list itself.
    for (const auto& file : DataFileList(*analyzer.DataFiles()))
        analyzer.RemoveDataFile(file);
    Require(analyzer.Channels()->empty(), "the channels go with the last file");
}

} // namespace Fuzzing
