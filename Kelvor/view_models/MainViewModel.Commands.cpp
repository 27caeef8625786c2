/*
 * Carries out the commands that change or copy the analysis: deisotoping, averaging, closing a
 * file, finding targets and filling the clipboard. Many of them go through WhenAnalyzerIsFree, so
 * they may run later than the click if a task has the analysis. Changes to the analysis are
 * followed by a refresh of the panes, in several cases even after a failure. The helpers keep the
 * deisotoped state, the areas and the switch in step.
 */
#include "Kelvor/view_models/MainViewModel.h"

#include "platform/core/Task.h"
#include "platform/ui/Clipboard.h"

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr int HighestDerivative = 3;
constexpr float DpiOfAllPanels = 192;

/// Starts from the intensities as read, so that nothing is ever subtracted twice. After a failure they stay so.
void DeisotopeAfresh(Analyzer2& analyzer)
{
    // Has to come first: results of an earlier run would otherwise be deisotoped again.
    analyzer.RemoveDeisotopingResultsForAllTargets();
    try {
        analyzer.ResolveAllIsotopeEffects(DeisotopeStrategy::Aggressive);
        analyzer.DeisotopeAllTargets(DeisotopeStrategy::Aggressive);
    } catch (...) {
        // A run that fails halfway may have changed some targets. Removing the results and
        // recalculating makes the areas fit the intensities again before the error goes on.
        analyzer.RemoveDeisotopingResultsForAllTargets();
        analyzer.CalculateAllAreas();
        throw;
    }
    analyzer.CalculateAllAreas();
}

/// Runs `work`, and `cleanUp` after it even if it fails.
template <class Work, class CleanUp>
void TryFinally(Work work, CleanUp cleanUp)
{
    try {
        work();
    } catch (...) {
        cleanUp();
        throw;
    }
    // Stands outside the try block, so that a cleanUp that throws here is not run a second time.
    cleanUp();
}

/// The first of the most intense ones; null if none has a point.
const SingleTrace* MostIntense(std::span<const std::shared_ptr<SingleTrace>> traces)
{
    const auto height = [](const SingleTrace& trace) { return trace.TraceData().IntensityRange().max; };
    const SingleTrace* best = nullptr;
    for (const auto& trace : traces) {
        // Empty traces are skipped before their range is read. The strict comparison keeps the
        // earlier of two equal traces: heights 7, 9, 9 give the second.
        if (!trace->IsEmpty() && (!best || height(*trace) > height(*best)))
            best = trace.get();
    }
    return best;
}

} // namespace

void MainViewModel::OnIsDeisotopedChanged()
{
    // The switch is read when the action runs, not when it is queued. If it is turned on and off
    // again while the analysis is lent, both queued actions see it off. Without a value nothing
    // happens.
    WhenAnalyzerIsFree([this] {
        if (IsDeisotoped() == true)
            DeisotopingForAllTargets();
        else if (IsDeisotoped() == false)
            RemoveDeisotopingResultsForAllTargets();
    });
}

void MainViewModel::DeisotopingForAllTargets()
{
    // Even if deisotoping fails, the switch and the panes are brought in line before the error
    // reaches the caller.
    TryFinally([this] { DeisotopeAfresh(*_analyzer); }, [this] { FollowDeisotopingOfAnalyzer(); });
}

void MainViewModel::RemoveDeisotopingResultsForAllTargets()
{
    _analyzer->RemoveDeisotopingResultsForAllTargets();
    _analyzer->CalculateAllAreas();
    set_IsDeisotoped(false);
    ShowPresentState();
}

/// Deisotoping a large study can run out of memory; the switch must not stay on then.
void MainViewModel::FollowDeisotopingOfAnalyzer()
{
    if (IsDeisotoped() == true && !_analyzer->IsDeisotoped())
        set_IsDeisotoped(false);
    ShowPresentState();
}

/// Makes a change as if the switch were turned off before it and on again after. For any thread that has the analysis.
void MainViewModel::WithoutDeisotoping(Analyzer2& analyzer, const std::function<void()>& change)
{
    // Without deisotoping there is nothing to undo, so the change runs alone and the costly new
    // calculation is spared.
    if (!analyzer.IsDeisotoped())
        return change();
    analyzer.RemoveDeisotopingResultsForAllTargets();
    // Deisotoping is restored even if the change throws. This uses the analyzer alone and no
    // panes, which is what lets a worker thread call it.
    TryFinally(change, [&] { DeisotopeAfresh(analyzer); });
}

void MainViewModel::GenerateAveragedChromsAndAddAsDataFile()
{
    const auto addAverageAndDerivatives = [this] {
        const auto averaged = _analyzer->GetAveragedDataFile();
        // Average and derivatives are all computed before the first file is added, so a failure
        // here adds none of them.
        const DataFileList derivatives = _analyzer->GetDifferentiatedDataFile(*averaged, HighestDerivative);
        _analyzer->AddDataFile(averaged);
        for (const auto& derivative : derivatives)
            _analyzer->AddDataFile(derivative);
    };
    WhenAnalyzerIsFree([this, addAverageAndDerivatives] {
        // An average of deisotoped intensities would pass for one as measured, and be deisotoped once more.
        if (!_analyzer->DataFiles()->empty())
            TryFinally([&] { WithoutDeisotoping(*_analyzer, addAverageAndDerivatives); },
                       [this] { ShowNewDataFiles(); });
    });
}

void MainViewModel::ShowNewDataFiles()
{
    // Comes first, so that the switch is right before bindings read the new channels and files.
    // The callers need this after failures too, as deisotoping may have been lost.
    FollowDeisotopingOfAnalyzer();
    PropertyChanged.Raise("channels");
    PropertyChanged.Raise("dataFiles");
}

void MainViewModel::chromControlViewModel_FileCloseRequested(const std::shared_ptr<DataFile>& datafile)
{
    _analyzer->RemoveDataFile(datafile);
    // A channel can vanish with the file that is closed. The selection then moves to a placeholder
    // and the target is dropped, so that nothing refers to a channel that is no longer listed.
    if (!channels()->Contains(_selectedChannel)) {
        channelListControlViewModel()->set_selectedItem(nullptr);
        set_selectedChannel(NewPlaceholderChannel());
        _selectedTarget = nullptr;
    }
    PropertyChanged.Raise("channels");
    PropertyChanged.Raise("dataFiles");
    ShowPresentState();
}

void MainViewModel::FindFeaturesAndAddTargetsForDataFile(const std::shared_ptr<DataFile>& datafile)
{
    for (const auto& channel : datafile->Channels().Items()) {
        // Only the strongest trace of each channel is searched, and a channel without points is
        // passed over. The panes are refreshed once, after the loop.
        if (const SingleTrace* trace = MostIntense(channel->KelvorOf(datafile)))
            _analyzer->FindFeaturesAndAddTargets(*trace);
    }
    ShowNewTargets();
}

void MainViewModel::AddTargetsAboveIntensityThreshold()
{
    constexpr double threshold = 50'000, widthFactor = 3, gap = 1, minimumWidth = 1;
    // Captures the numbers by value, since the action may run after this method has returned.
    WhenAnalyzerIsFree([=, this] {
        _analyzer->AddTargetsAboveIntensityThreshold(threshold, widthFactor, gap, minimumWidth);
        ShowNewTargets();
    });
}

void MainViewModel::ShowNewTargets()
{
    PropertyChanged.Raise("targets");
    targetInfoControlViewModel()->UpdateView();
    // The channel filter searches the targets' names.
    channelListControlViewModel()->UpdateTargets();
}

void MainViewModel::Anchor()
{
    WhenAnalyzerIsFree([this] {
        _analyzer->_FindPeakAndAddAnchor();
        ShowPresentState();
    });
}

void MainViewModel::ResultsToClipBoard()
{
    CopyTable(&Analyzer2::ResultText);
}

void MainViewModel::ResultsForTargetsToClipBoard()
{
    CopyTable(&Analyzer2::ResultTargetText);
}

void MainViewModel::ConfirmationMRMTransitionsToClipBoard()
{
    CopyTable(&Analyzer2::ConfirmationMRMTransitions);
}

void MainViewModel::CopyTable(std::string (Analyzer2::*table)() const)
{
    // The member function is called when the action runs, so the table shows the analysis as it is
    // after any task that had it. The total areas are brought up to date before the text is made.
    WhenAnalyzerIsFree([this, table] {
        for (const auto& dataFile : *_analyzer->DataFiles())
            dataFile->CalculateTotalArea();
        DataPackage package;
        package.set_RequestedOperation(DataPackageOperation::Copy);
        package.SetText(std::invoke(table, *_analyzer));
        Clipboard::SetContent(package);
    });
}

void MainViewModel::CopyChromatogramToClipBoard()
{
    WhenAnalyzerIsFree([this] {
        const Task<bool> copying = chromControlViewModel()->CopyChromatogramsToClipBoard(DpiOfAllPanels);
        // Set after the start, so that a copy that throws at once does not leave the buttons
        // disabled.
        set_IsUIButtonsEnabled(false);
        Finally(copying, _lifetime, [this](const Task<bool>& copied) {
            // If another task has been lent the analysis meanwhile, the buttons must stay off
            // until it is done, so enabling them waits its turn. Result comes last because it
            // passes on the copy's error.
            WhenAnalyzerIsFree([this] { set_IsUIButtonsEnabled(true); });
            Result(copied);
        });
    });
}

} // namespace Kelvor::ViewModels
