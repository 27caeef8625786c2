/*
 * Plays a whole review through the window, timing each step and checking afterwards, outside the
 * timed work, that it had its effect. The steps share one window and build on each other: the
 * targets need open files, the standards need targets, and the anchor needs the channel that the
 * drag leaves chosen. Memory is read at two fixed points, after loading and after closing. A
 * failed check throws and ends the session without figures.
 */
#include "bench/Session.h"

#include "Kelvor/view_models/MainViewModel.h"
#include "bench/Meters.h"
#include "tools/analyst/Analyst.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace Kelvor::Bench {
namespace {

/// How often a response that takes milliseconds is measured.
constexpr int Repeats = 24;

void Require(bool condition, const std::string& expectation)
{
    if (!condition)
        throw Platform::Error("Expected " + expectation + ".");
}

class Session {
public:
    explicit Session(const ExampleStudy::Study& study) : _study(study) {}

    Figures Run()
    {
        Load();
        DeclareStandards();
        _analyst.ChooseChannel(_analyst.ListedChannels().front());
        // The peak never sinks, so it must be read before the later steps, whose tables and
        // redrawing could raise it.
        _figures.Add(Figure::PeakMemory, PeakMemory());

        StepThroughChannels();
        TypeInFilter();
        Drag();
        Recalculate();
        CopyTable(Figure::ChannelTable, "Copy channel results");
        CopyTable(Figure::TargetTable, "Copy target results");
        CloseFiles();
        // Comes last, so that a dialog from any of the steps is noticed.
        Require(_analyst.Prompts().messages.empty(), "no dialog");
        return _figures;
    }

private:
    Analyzer2& Analysis() const { return *_analyst.ViewModel().Analyzer(); }

    void Load()
    {
        std::vector<std::string> paths(_study.samples.size());
        std::ranges::transform(_study.samples, paths.begin(), &ExampleStudy::Sample::path);
        _figures.Time(Figure::Open, [&] { _analyst.OpenFiles(paths); });
        // Guards the loop below, which pairs open files and samples by index.
        Require(Analysis().DataFiles()->size() == paths.size(), "all files to be open");

        // The types come first, so that the targets are calibrated as they arrive.
        for (std::size_t i = 0; i < paths.size(); ++i)
            Analysis().SetDataFileType(Analysis().DataFiles()->at(i), _study.samples[i].type, _study.samples[i].level);
        // Settles outside the timed work, so that this is not charged to loading the library.
        Driver::Settle();

        _figures.Time(Figure::LoadLibrary, [&] { _analyst.LoadLibrary(_study.libraryPath); });
        Require(Analysis().LibraryItems()->size() == _study.compounds.size(), "the whole library");
        _figures.Time(Figure::LoadTargets, [&] { _analyst.LoadTargets(_study.targetsPath); });
        Require(Analysis().Targets()->size() == _study.compounds.size(), "all targets");
    }

    void DeclareStandards()
    {
        const ItemList targets = Analysis().Targets()->Items();
        // Relies on the targets being in the order of the study's compounds. All flags are set
        // before any target is tied to its standard, which may stand later in the list.
        for (std::size_t i = 0; i < targets.size(); ++i)
            targets[i]->set_IsInternalStandard(_study.compounds[i].isInternalStandard);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Tests whether there is an index, not its value: 0 is a standard like any other.
            if (const auto standard = _study.compounds[i].internalStandard)
                Analysis().SetNormalizedByTarget(targets[i], targets[*standard]);
        }
    }

    /// Times a response that must redraw the panels and the bars, and then a plain repaint to compare it with.
    void TimeRedrawing(const std::string& figure, const std::function<void()>& work)
    {
        // The handlers refer to this count, so it is declared before the subscriptions and
        // outlives them.
        int drawings = 0;
        Platform::Subscriptions counters;
        for (const auto& canvas :
             {_analyst.PanelViewModel(1).canvasControl(), _analyst.ViewModel().barGraphControlViewModel()->canvas()})
            counters += canvas->Draw.Subscribe([&](auto&, auto&) { ++drawings; });

        _figures.Time(figure, work);
        // Reads the count and resets it, so that the repaint is checked on its own. The response
        // may draw a canvas more than once, but the plain repaint must draw each exactly once to
        // be a fair yardstick.
        Require(std::exchange(drawings, 0) >= 2, "panels and bars to be redrawn");
        _figures.Time(Figure::Repaint, Driver::Repaint);
        Require(drawings == 2, "a repaint to draw each canvas once");
    }

    void StepThroughChannels()
    {
        // Starts from the first channel, which Run has chosen. A key press that causes no
        // redrawing fails the check in TimeRedrawing.
        for (int step = 0; step < Repeats; ++step)
            TimeRedrawing(Figure::ChooseChannel, [] { Driver::PressKey("Down"); });
    }

    /// Each keystroke changes the rows shown.
    void TypeInFilter()
    {
        const std::string text = "706";
        Driver::Click("Filter channels");
        // Each round types three characters and deletes them again, so 24 / (2 × 3) = 4 rounds
        // give 24 keystrokes.
        for (std::size_t round = 0; round < Repeats / (2 * text.size()); ++round) {
            for (const char character : text)
                _figures.Time(Figure::Keystroke, [&] { Driver::Type({character}); });
            Require(_analyst.ListedChannels().size() < _study.compounds.size(), "the filter to hide channels");
            // Leaves the filter empty for the next round, and at the end for Drag, which chooses a
            // channel that the filter might hide.
            for (std::size_t left = text.size(); left > 0; --left)
                _figures.Time(Figure::Keystroke, [] { Driver::PressKey("Backspace"); });
        }
    }

    /// Over the peak of the first internal standard, on which all files can then be aligned.
    void Drag()
    {
        const ExampleStudy::Compound& compound = _study.compounds.front();
        _analyst.ChooseChannel(compound.transition.TransitionString());
        const Driver::Element panel = _analyst.Panel(0);
        // The button goes down at the start of the peak's window and the pointer then jumps to its
        // end, so the first step already spans the whole peak.
        Platform::Point pointer = _analyst.PointAt(0, compound.window.start);
        Driver::Press(panel, {pointer});

        pointer = _analyst.PointAt(0, compound.window.end);
        const IntegrationTarget& channel = *_analyst.ViewModel().selectedChannel();
        const auto areaInLastFile = [&] { return channel.AreasOf(channel, Analysis().DataFiles()->back())[0].Area; };
        // The pointer moves on by one unit per step, so that each step has a new range to
        // integrate. An unchanged area would mean that the step did no work worth timing.
        for (int step = 0; step < Repeats; ++step, ++pointer.X) {
            const double before = areaInLastFile();
            TimeRedrawing(Figure::DragStep, [&] { Driver::MoveTo(panel, pointer); });
            Require(areaInLastFile() != before, "a drag to integrate anew");
        }
        Driver::Release(panel, {pointer});
    }

    void Recalculate()
    {
        // Deisotoping stays on, so the anchor and both tables are measured with it.
        _figures.Time(Figure::Deisotope, [&] { _analyst.Switch("Deisotope", true); });
        Require(Analysis().IsDeisotoped(), "deisotoping to be on");

        _figures.Time(Figure::Anchor, [&] { _analyst.Push("Add anchor"); });
        const auto anchors = Analysis().DataFiles()->back()->RetentionTimeAnchorPoints();
        // A null pointer counts as having no anchors.
        Require(anchors && !anchors->empty(), "an anchor");
    }

    void CopyTable(const std::string& figure, const std::string& button)
    {
        _figures.Time(figure, [&] { _analyst.Push(button); });
        // One heading and a row for each file and compound: 10 files and 30 compounds make 301
        // lines, the last of which must end in a line break too.
        const std::size_t lines = std::ranges::count(Driver::ClipboardText(), '\n');
        Require(lines == 1 + _study.samples.size() * _study.compounds.size(), "a row for each chromatogram");
        // The table is the clipboard's from now on, and no part of what closing the files can return.
        QGuiApplication::clipboard()->clear();
    }

    void CloseFiles()
    {
        // Asks for the list anew each time, as closing a file through the first panel shortens it.
        while (!Analysis().DataFiles()->empty())
            _analyst.PanelViewModel(0).Request_CloseFile();
        // Settles first, so that work still pending after the last file does not count as heap in
        // use. The window itself is still there and is part of the figure.
        Driver::Settle();
        _figures.Add(Figure::HeapAfterClosing, HeapInUse());
    }

    // Only a reference: the study must outlive the session.
    const ExampleStudy::Study& _study;
    // The size that the report names for its plain repaint.
    Driver::Analyst _analyst{1920, 1080};
    Figures _figures;
};

} // namespace

Figures MeasureSession(const ExampleStudy::Study& study)
{
    return Session(study).Run();
}

} // namespace Kelvor::Bench
