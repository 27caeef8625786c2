/*
 * Keeps a set of chromatogram panels in step with a map of traces per data file. `Invalidate`
 * compares the two, adds and removes panels, hands over the traces and repaints. The setters of
 * the display settings push their value to the existing panels through `ForEachPanel`, and
 * `AddPanel` gives the current values to a new one. The panel map and the incremental collection
 * are changed together, by `AddPanel` and `RemovePanel`. Canvases have a life of their own: they
 * come and go as the grid fills and recycles its containers.
 */
#include "Kelvor/view_models/ChromControlViewModel.h"

#include "Kelvor/view_models/CopyPicture.h"
#include "Kelvor/view_models/PanelSheet.h"
#include "platform/core/Task.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollViewer.h"
#include "platform/ui/SelectorItem.h"
#include "platform/ui/VisualTreeHelper.h"

#include <utility>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr std::uint32_t PanelsPerPage = 20;

void RemoveCanvases(const Panel& root)
{
    // Walks a copy, because taking a canvas out of the tree changes the child list that is being
    // read.
    for (const auto& child : std::vector(root.Children())) {
        if (const auto canvas = child->As<CanvasControl>())
            canvas->RemoveFromVisualTree();
    }
}

} // namespace

const DependencyProperty<std::shared_ptr<ChromControlViewModel::PanelMap>>
    ChromControlViewModel::canvasControlViewModelsProperty("canvasControlViewModels");
const DependencyProperty<std::shared_ptr<ChromControlViewModel::PanelCollection>>
    ChromControlViewModel::incrementalCanvasViewModelsProperty("incrementalCanvasViewModels");

ChromControlViewModel::ChromControlViewModel(std::shared_ptr<Analyzer2> analyzer) : _analyzer(std::move(analyzer))
{
    // Both properties must be filled before a panel operation runs, since `ForEachPanel` and
    // `AddPanel` dereference them without a check.
    set_canvasControlViewModels(std::make_shared<PanelMap>());
    set_incrementalCanvasViewModels(
        std::make_shared<PanelCollection>(std::make_shared<CanvasConrtolViewModelsSource>(), PanelsPerPage, 1));
    // This is the outward half of the window sync: a change of the shared window, whether from a
    // panel or from outside, is copied to the panels. `FollowPanelWindow` is the inward half.
    _integrationWindowChanged = _integrationTimeWindow->PropertyChanged.Subscribe(
        [this](std::string_view) { UpdateIntegrationTimeWindowOfCanvasControlViewModels(); });
}

template <class Action>
void ChromControlViewModel::ForEachPanel(Action action) const
{
    // Holds its own reference, so the map outlives the loop even if the property is replaced
    // meanwhile. The action must not add or remove panels, because the loop walks the live map.
    const auto panels = canvasControlViewModels();
    for (const auto& entry : *panels)
        action(*entry.second);
}

void ChromControlViewModel::set_canvasControlViewModels(std::shared_ptr<PanelMap> value)
{
    if (!value)
        throw ArgumentNullError("canvasControlViewModels");
    if (value == canvasControlViewModels())
        return;
    SetValue(canvasControlViewModelsProperty, std::move(value));
    PropertyChanged.Raise("canvasControlViewModels");
}

std::shared_ptr<ChromControlViewModel::PanelCollection> ChromControlViewModel::incrementalCanvasViewModels() const
{
    return GetValue(incrementalCanvasViewModelsProperty);
}

void ChromControlViewModel::set_incrementalCanvasViewModels(std::shared_ptr<PanelCollection> value)
{
    if (!value)
        throw ArgumentNullError("incrementalCanvasViewModels");
    SetValue(incrementalCanvasViewModelsProperty, std::move(value));
}

void ChromControlViewModel::set_targetKelvor(std::shared_ptr<const TracesPerFile> value)
{
    // Compares pointers, not contents: setting the same object again raises nothing.
    if (value == _targetKelvor)
        return;
    _targetKelvor = std::move(value);
    PropertyChanged.Raise("targetKelvor");
}

void ChromControlViewModel::set_targetKelvor(TracesPerFile value)
{
    // The map moves into a new object, so this overload counts as a change even when the contents
    // are equal to the old ones.
    set_targetKelvor(std::make_shared<const TracesPerFile>(std::move(value)));
}

void ChromControlViewModel::set_targetName(std::string value)
{
    _targetName = std::move(value);
    PropertyChanged.Raise("targetName");
}

void ChromControlViewModel::set_displayTimeWindow(std::shared_ptr<TimeWindow> value)
{
    _displayTimeWindow = std::move(value);
    // The panels receive the same shared object, so a bound that is later changed in place needs
    // no new hand-over.
    ForEachPanel([&](auto& panel) { panel.set_displayTimeWindow(_displayTimeWindow); });
    PropertyChanged.Raise("displayTimeWindow");
}

void ChromControlViewModel::set_displayIntensityRange(std::shared_ptr<IntensityRange> value)
{
    _displayIntensityRange = std::move(value);
    UpdateDisplayIntensityRangeOfCanvasControlViewModels();
    PropertyChanged.Raise("displayIntensityRange");
}

void ChromControlViewModel::set_useCommonDisplayIntensityRange(bool value)
{
    _useCommonDisplayIntensityRange = value;
    UpdateUseCommonDisplayIntensityRangeOfCanvasControlViewModels();
    PropertyChanged.Raise("useCommonDisplayIntensityRange");
}

void ChromControlViewModel::set_IsInZoomMode(std::optional<bool> value)
{
    _isInZoomMode = value;
    UpdateIsInZoomModeOfCanvasControlViewModels();
    PropertyChanged.Raise("IsInZoomMode");
}

void ChromControlViewModel::set_canvasControlSize(Size value)
{
    // Stores the new size and compares the old one with it in one step; an equal size ends here
    // without touching the panels.
    if (std::exchange(_canvasControlSize, value) == value)
        return;
    UpdateCanvasControlSize();
    PropertyChanged.Raise("canvasControlSize");
}

void ChromControlViewModel::set_mainGridView(const std::shared_ptr<GridView>& value)
{
    _mainGridView = value;
    ForEachPanel([&](auto& panel) { panel.set_chromGridView(value); });
}

std::shared_ptr<ScrollViewer> ChromControlViewModel::scrollViewer() const
{
    const auto grid = mainGridView();
    return grid ? VisualTreeHelper::FindFirst<ScrollViewer>(*grid) : nullptr;
}

void ChromControlViewModel::Invalidate()
{
    // Null means that nothing has been set yet, so the panels are left alone. An empty map does go
    // on, and removes them all.
    if (!_targetKelvor)
        return;
    const auto panels = canvasControlViewModels();
    for (const auto& entry : *_targetKelvor) {
        if (!panels->Contains(entry.first))
            AddPanel(entry.first);
    }
    // Iterates over a copy of the map, because `RemovePanel` erases from the original.
    for (const auto& entry : PanelMap(*panels)) {
        if (!_targetKelvor->Contains(entry.first))
            RemovePanel(entry.first);
    }
    // Must follow the additions, since it hands traces only to files that already have a panel.
    // The repaint comes last and so sees the new traces.
    UpdateCanvasControlViewModels();
    ForEachPanel([](auto& panel) { panel.Invalidate(); });
}

void ChromControlViewModel::AddPanel(const std::shared_ptr<DataFile>& dataFile)
{
    const auto panel = std::make_shared<CanvasControlViewModel>(dataFile->GetHashCode(), dataFile->SampleName());
    panel->set_DataFile(dataFile);
    panel->set_DisplayIntensityRange(_displayIntensityRange);
    panel->set_displayTimeWindow(_displayTimeWindow);
    panel->set_targetName(_targetName);
    panel->set_useCommonDisplayIntensityRange(_useCommonDisplayIntensityRange);
    panel->set_IsInZoomMode(_isInZoomMode);
    panel->set_chromGridView(mainGridView());
    // Copies the bounds into the panel's own window before `ListenTo` subscribes, so this first
    // copy does not come back as if the user had dragged.
    panel->integrationTimeWindow()->Set(*_integrationTimeWindow);
    canvasControlViewModels()->Add(dataFile, panel);
    ListenTo(*panel);
    // Comes last, so that the collection gets a panel that is already set up and listened to.
    incrementalCanvasViewModels()->Add(panel);
}

void ChromControlViewModel::ListenTo(CanvasControlViewModel& panel)
{
    // Keyed by the panel's address, which stays valid because `RemovePanel` erases the entry while
    // it still holds the panel. The window captured by reference below depends on the same order.
    Subscriptions& events = _panelEvents[&panel];
    const TimeWindow& window = *panel.integrationTimeWindow();
    events +=
        window.PropertyChanged.Subscribe([this, &window](std::string_view bound) { FollowPanelWindow(window, bound); });
    // A drag in one panel locks the intensity range of all of them, not just its own, until the
    // selection finishes.
    events += panel.SelectionStarted.Subscribe([this](auto&) { LockDisplayIntensityRangeOfCanvasControlViewModels(); });
    events += panel.SelectionFinished.Subscribe([this](auto&) {
        // Unlocks before raising the event, so that its handlers find the panels unlocked.
        UnLockDisplayIntensityRangeOfCanvasControlViewModels();
        IntegrationEndTimeSet.Raise(*this);
    });
    events += panel.FileCloseRequested.Subscribe([this](auto&, auto& file) { FileCloseRequested.Raise(*this, file); });
    events += panel.DetectFeaturesRequested.Subscribe(
        [this](auto&, auto& file) { DetectFeaturesRequested.Raise(*this, file); });
}

void ChromControlViewModel::RemovePanel(const std::shared_ptr<DataFile>& dataFile)
{
    // Keeps the panel alive until the end of the method, after both collections have let go of it.
    const auto panel = canvasControlViewModels()->At(dataFile);
    _panelEvents.erase(panel.get());
    // With the subscriptions gone, the end of a running drag would no longer be heard, and the
    // remaining panels would stay locked.
    if (panel->IsRegionSelectionOngoing())
        UnLockDisplayIntensityRangeOfCanvasControlViewModels();
    panel->set_canvasControl(nullptr);
    incrementalCanvasViewModels()->Remove(panel);
    canvasControlViewModels()->Erase(dataFile);
}

// Copies one bound of a panel's window into the shared window. If a drag moves a start from 1.0 to
// 1.5, the shared start becomes 1.5, and its change event then sends both bounds to the panels.
void ChromControlViewModel::FollowPanelWindow(const TimeWindow& window, std::string_view bound)
{
    // A bound that is NaN never equals itself, and would go back and forth for ever.
    if (_isUpdatingPanelWindows)
        return;
    if (bound == "start")
        _integrationTimeWindow->set_start(window.start());
    else if (bound == "end")
        _integrationTimeWindow->set_end(window.end());
}

void ChromControlViewModel::UpdateCanvasControlViewModels()
{
    if (!_targetKelvor)
        return;
    const auto panels = canvasControlViewModels();
    for (const auto& [dataFile, traces] : *_targetKelvor) {
        // A file may still lack a panel when this is called without `Invalidate`. A file whose
        // traces are absent gets an empty list, which replaces what its panel held before.
        if (const auto* panel = panels->Find(dataFile)) {
            (*panel)->set_kelvor(traces.value_or(TraceList()));
            (*panel)->set_IsDeisotoped(_isDeisotoped);
        }
    }
}

void ChromControlViewModel::UpdateIntegrationTimeWindowOfCanvasControlViewModels()
{
    // While this is set, `FollowPanelWindow` ignores the change events that the copies below cause
    // in the panels.
    _isUpdatingPanelWindows = true;
    ForEachPanel([&](auto& panel) {
        if (const auto window = panel.integrationTimeWindow())
            window->Set(*_integrationTimeWindow);
    });
    _isUpdatingPanelWindows = false;
}

void ChromControlViewModel::UpdateDisplayIntensityRangeOfCanvasControlViewModels()
{
    ForEachPanel([&](auto& panel) { panel.set_DisplayIntensityRange(_displayIntensityRange); });
}

void ChromControlViewModel::UpdateUseCommonDisplayIntensityRangeOfCanvasControlViewModels()
{
    ForEachPanel([&](auto& panel) {
        panel.set_useCommonDisplayIntensityRange(_useCommonDisplayIntensityRange);
        // The flag alone changes no pixels, so each panel is told to repaint along with it.
        panel.Invalidate();
    });
}

void ChromControlViewModel::UpdateIsInZoomModeOfCanvasControlViewModels()
{
    ForEachPanel([&](auto& panel) {
        panel.set_IsInZoomMode(_isInZoomMode);
        panel.Invalidate();
    });
}

void ChromControlViewModel::UpdateCanvasControlSize()
{
    ForEachPanel([&](auto& panel) {
        panel.set_width(_canvasControlSize.Width);
        panel.set_height(_canvasControlSize.Height);
    });
}

void ChromControlViewModel::LockDisplayIntensityRangeOfCanvasControlViewModels()
{
    ForEachPanel([](auto& panel) { panel.set_IsDisplayIntensityRangeLocked(true); });
}

void ChromControlViewModel::UnLockDisplayIntensityRangeOfCanvasControlViewModels()
{
    ForEachPanel([](auto& panel) { panel.set_IsDisplayIntensityRangeLocked(false); });
}

void ChromControlViewModel::mainGridView_ScrollViewerViewChanged()
{
    // Scrolling that brings no panel into or out of view needs no repaint, which keeps small
    // movements cheap.
    if (!UpdateCanvasControlVisibilities())
        return;
    ForEachPanel([](auto& panel) {
        if (panel.IsVisible())
            panel.Invalidate();
    });
}

bool ChromControlViewModel::UpdateCanvasControlVisibilities()
{
    bool hasChanged = false;
    ForEachPanel([&](auto& panel) {
        const std::optional<bool> isInViewport = panel.IsInViewport(_canvasControlSize.Height);
        // An empty optional, for a panel that is not realized, differs from both true and false,
        // so it always counts as a change. The panel is then treated as visible.
        hasChanged |= isInViewport != panel.IsVisible();
        panel.set_IsVisible(isInViewport.value_or(true));
    });
    return hasChanged;
}

void ChromControlViewModel::mainGridView_ContainerContentChanging(UIElement&, ContainerContentChangingEventArgs& args)
{
    // The item and the template root may each be missing or of another type; such a container is
    // left as it is.
    const auto panel = args.Item.As<std::shared_ptr<CanvasControlViewModel>>();
    const auto root = std::dynamic_pointer_cast<Panel>(args.ItemContainer->ContentTemplateRoot());
    if (!panel || !root)
        return;
    // Containers are reused, so a panel may by now have its canvas in another one. Only a canvas
    // whose parent is this root belongs to this container.
    const bool isCanvasHere = panel->canvasControl() && panel->canvasControl()->Parent() == root.get();
    if (args.InRecycleQueue) {
        // Without this check, recycling an old container would take away the canvas that the panel
        // already shows elsewhere.
        if (isCanvasHere)
            panel->set_canvasControl(nullptr);
        // Runs in either case, so that the container enters the queue without a canvas left over
        // from any panel.
        RemoveCanvases(*root);
    } else if (!isCanvasHere) {
        args.ItemContainer->set_IsTabStop(false);
        BuildCanvas(*panel, *root);
    }
}

void ChromControlViewModel::BuildCanvas(CanvasControlViewModel& panel, Panel& root)
{
    const auto canvas = std::make_shared<CanvasControl>();
    canvas->set_Name(panel.Name());
    canvas->set_AccessibleName(panel.Name());
    canvas->set_Width(_canvasControlSize.Width);
    canvas->set_Height(_canvasControlSize.Height);
    // The panel switches to the new canvas before the old ones leave the root, and the repaint is
    // requested only once the new one is in the tree.
    panel.set_canvasControl(canvas);

    // First among the children, so that the template's file information lies above the chromatograms.
    RemoveCanvases(root);
    root.InsertChild(0, canvas);
    canvas->Invalidate();
}

Task<bool> ChromControlViewModel::CopyChromatogramsToClipBoard(float dpi)
{
    if (canvasControlViewModels()->empty())
        return RunNow([] { return false; });
    try {
        // `_lifetime` goes along as the owner, so the clipboard step is dropped if this object is
        // destroyed while the picture is being encoded.
        return CopyPicture(DrawAllPanels(dpi), DataPackageOperation::Copy, _lifetime);
    } catch (...) {
        // Turns an error from drawing into a failed task, so callers have one place to look for
        // errors. The bare `throw` needs the exception still being handled, so `RunNow` has to run
        // it inside this catch block.
        return RunNow([]() -> bool { throw; });
    }
}

CanvasRenderTarget ChromControlViewModel::DrawAllPanels(float dpi) const
{
    const auto grid = mainGridView();
    // Without a grid the available width counts as 0. The sheet decides the cells and the
    // resolution, so its `Dpi()` is used from here on, not the argument.
    const PanelSheet sheet(canvasControlViewModels()->size(), _canvasControlSize, grid ? grid->ActualWidth() : 0, dpi);
    CanvasRenderTarget picture(sheet.Size().Width, sheet.Size().Height, sheet.Dpi());
    {
        // The inner block ends the drawing session before the picture is returned.
        CanvasDrawingSession session = picture.CreateDrawingSession();
        session.Clear(Colors::White);
        std::size_t index = 0;
        ForEachPanel([&](auto& panel) {
            // Cells are numbered in the order of the panel map, so the picture follows the order
            // of the panels, including those scrolled out of view.
            const Point cell = sheet.PositionOf(index++);
            session.DrawImage(panel.GetRenderedTarget(_canvasControlSize, sheet.Dpi()), static_cast<float>(cell.X),
                              static_cast<float>(cell.Y));
        });
    }
    return picture;
}

} // namespace Kelvor::ViewModels
