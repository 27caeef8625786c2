/*
 * Holds the settings of a panel and brings them to the renderer at each draw. Setters store their
 * value and may ask for a redraw; the draw then finds out whether the panel is in view, compares
 * the present curves with those last handed over, passes on the windows and labels, and settles
 * the intensity axis last. Pictures for copying go through the same `UpdateRenderer`, but skip the
 * test for visibility. The canvas can come and go, and the state of the panel outlives it.
 */
#include "Kelvor/view_models/CanvasControlViewModel.h"

#include "platform/ui/ListView.h"
#include "platform/ui/SelectorItem.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace Kelvor::ViewModels {

using namespace Platform;

const DependencyProperty<std::shared_ptr<DataFile>> CanvasControlViewModel::dataFileProperty("DataFile");
const DependencyProperty<int> CanvasControlViewModel::FileIndexProperty("FileIndex", -1);
const DependencyProperty<std::string> CanvasControlViewModel::targetNameProperty("targetName");
const DependencyProperty<std::shared_ptr<TimeWindow>>
    CanvasControlViewModel::integrationTimeWindowProperty("integrationTimeWindow", nullptr,
                                                          &CanvasControlViewModel::OnIntegrationTimeWindowSet);
const DependencyProperty<std::shared_ptr<TimeWindow>>
    CanvasControlViewModel::displayTimeWindowProperty("displayTimeWindow");
const DependencyProperty<std::shared_ptr<IntensityRange>>
    CanvasControlViewModel::DisplayIntensityRangeProperty("DisplayIntensityRange");

CanvasControlViewModel::CanvasControlViewModel(int id, std::string name) : _id(id), _name(std::move(name))
{
    // Each panel gets a window object of its own. Setting it through the property, rather than as
    // a default, is what brings about the subscription to its changes.
    set_integrationTimeWindow(std::make_shared<TimeWindow>());
}

void CanvasControlViewModel::set_kelvor(TraceList value)
{
    // The next draw notices the new traces by comparison, so nothing is handed to the renderer
    // here.
    _kelvor = std::move(value);
    OnAxisInputChanged();
}

void CanvasControlViewModel::set_integrationTimeWindow(std::shared_ptr<TimeWindow> value)
{
    SetValue(integrationTimeWindowProperty, std::move(value));
    Invalidate();
}

void CanvasControlViewModel::OnIntegrationTimeWindowSet()
{
    // The former window is let go first, so that with no new window no subscription to the old one
    // stays behind.
    _integrationWindowChanged.Reset();
    if (const auto window = integrationTimeWindow())
        _integrationWindowChanged = window->PropertyChanged.Subscribe([this](std::string_view) { Invalidate(); });
}

void CanvasControlViewModel::set_displayTimeWindow(std::shared_ptr<TimeWindow> value)
{
    SetValue(displayTimeWindowProperty, std::move(value));
    Invalidate();
}

void CanvasControlViewModel::set_DisplayIntensityRange(std::shared_ptr<IntensityRange> value)
{
    SetValue(DisplayIntensityRangeProperty, std::move(value));
}

void CanvasControlViewModel::set_useCommonDisplayIntensityRange(bool value)
{
    _useCommonDisplayIntensityRange = value;
    OnAxisInputChanged();
    PropertyChanged.Raise("useCommonDisplayIntensityRange");
}

void CanvasControlViewModel::set_IsInZoomMode(std::optional<bool> value)
{
    _isInZoomMode = value;
    OnAxisInputChanged();
    PropertyChanged.Raise("IsInZoomMode");
}

void CanvasControlViewModel::OnAxisInputChanged()
{
    // Clearing the flag makes the next draw set a new range, even if a lock comes before that
    // draw. During a lock the flag is left alone, so the axis does not jump in the middle of a
    // drag.
    if (!_isDisplayIntensityRangeLocked)
        _isRangeDrawn = false;
}

void CanvasControlViewModel::set_width(double value)
{
    // `exchange` stores the new value and returns the old one, so setting an equal width causes
    // neither a redraw nor an event.
    if (std::exchange(_width, value) == value)
        return;
    if (_canvasControl)
        _canvasControl->set_Width(value);
    Invalidate();
    PropertyChanged.Raise("width");
}

void CanvasControlViewModel::set_height(double value)
{
    if (std::exchange(_height, value) == value)
        return;
    if (_canvasControl)
        _canvasControl->set_Height(value);
    Invalidate();
    PropertyChanged.Raise("height");
}

void CanvasControlViewModel::set_canvasControl(std::shared_ptr<CanvasControl> canvas)
{
    if (canvas == _canvasControl)
        return;
    // The handlers leave the old canvas before anything else changes, so its events no longer
    // reach the panel.
    _canvasEvents.Clear();
    _cg.ReleaseLayers();
    _canvasControl = std::move(canvas);
    if (_canvasControl)
        AttachCanvasHandlers();
    // The release of a drag on the old canvas can no longer arrive, since its handlers are gone.
    // Ending the drag here still gives listeners their `SelectionFinished`.
    EndSelection();
}

void CanvasControlViewModel::AttachCanvasHandlers()
{
    // Wraps handlers of both kinds: those without parameters are called with the panel alone, the
    // others also get the arguments of the event. The choice is made at compile time.
    const auto attach = [this](const auto& event, auto handler) {
        _canvasEvents += event.Subscribe([this, handler](auto&... arguments) {
            const auto keepAlive = weak_from_this().lock(); // The grid may drop the panel in answer to its events.
            if constexpr (std::invocable<decltype(handler), CanvasControlViewModel*>)
                std::invoke(handler, this);
            else
                std::invoke(handler, this, arguments...);
        });
    };
    attach(_canvasControl->Draw, &CanvasControlViewModel::CanvasControl_Draw);
    attach(_canvasControl->CreateResources, &CanvasControlViewModel::CanvasControl_CreateResources);
    attach(_canvasControl->Loaded, &CanvasControlViewModel::CanvasControl_Loaded);
    attach(_canvasControl->SizeChanged, &CanvasControlViewModel::CanvasControl_SizeChanged);
    attach(_canvasControl->PointerPressed, &CanvasControlViewModel::CanvasControl_PointerPressed);
    attach(_canvasControl->PointerMoved, &CanvasControlViewModel::CanvasControl_PointerMoved);
    attach(_canvasControl->PointerReleased, &CanvasControlViewModel::CanvasControl_PointerReleased);
    attach(_canvasControl->Unloaded, &CanvasControlViewModel::canvasControl_Unloaded);
}

void CanvasControlViewModel::set_IsVisible(bool value)
{
    _isVisible = value;
    _cg.set_IsVisible(value);
    if (!value)
        _cg.ReleaseLayers();
}

std::optional<bool> CanvasControlViewModel::IsInViewport(double height)
{
    const auto grid = chromGridView();
    const auto container = grid ? grid->ContainerFromItem(Object(weak_from_this().lock())) : nullptr;
    if (!container)
        return std::nullopt;
    const double top = container->TransformToVisual(grid.get()).TransformPoint({0, 0}).Y;
    // `top` is measured from the upper edge of the grid. A panel 200 high with its top at -150
    // still shows its lower 50 and counts as visible; at -200 it is just outside.
    return top < grid->RenderSize().Height && top > -height;
}

void CanvasControlViewModel::Invalidate()
{
    if (_canvasControl)
        _canvasControl->Invalidate();
}

void CanvasControlViewModel::CanvasControl_Draw(CanvasControl& sender, CanvasDrawEventArgs& args)
{
    // If the position is unknown, the panel is drawn. One out of view returns before the renderer
    // is updated, and `_curves` stays as it was, so changes are picked up when it is next drawn in
    // view.
    set_IsVisible(IsInViewport(sender.ActualHeight()).value_or(true));
    if (!_isVisible)
        return;
    UpdateRenderer();
    _cg.Draw(sender, args, _isRedrawAllRequired);
    // Cleared only after a draw on the canvas. A picture made by `GetRenderedTarget` may set the
    // flag through `UpdateRenderer`, but the canvas then still owes its own full redraw.
    _isRedrawAllRequired = false;
}

std::optional<CanvasRenderTarget> CanvasControlViewModel::GetRenderedTarget(float dpi)
{
    if (!_canvasControl)
        return std::nullopt;
    return GetRenderedTarget(_canvasControl->Size(), dpi);
}

CanvasRenderTarget CanvasControlViewModel::GetRenderedTarget(Size size, float dpi)
{
    UpdateRenderer();
    return _cg.GetRenderedTarget(size, dpi);
}

bool CanvasControlViewModel::Curves::operator==(const Curves& other) const
{
    return traces == other.traces && std::ranges::equal(arrays, other.arrays, &Samples::IsSameAs) &&
           anchors == other.anchors && fileName == other.fileName && isDeisotoped == other.isDeisotoped;
}

CanvasControlViewModel::Curves CanvasControlViewModel::PresentCurves() const
{
    Curves curves;
    curves.isDeisotoped = _isDeisotoped;
    for (const auto& trace : _kelvor) {
        curves.traces.push_back(trace.get());
        // The arrays are kept beside the trace pointers, so that new data in the same trace object
        // also counts as a change.
        curves.arrays.insert(curves.arrays.end(), {trace->Time(), trace->Intensity(), trace->OriginalIntensity()});
    }
    if (const auto file = DataFile()) {
        curves.anchors = file->RetentionTimeAnchorPoints();
        curves.fileName = file->SampleName();
    }
    return curves;
}

void CanvasControlViewModel::UpdateRenderer()
{
    // Curves are handed over only if something in them differs, so a draw that merely follows a
    // drag does not pass them on again.
    if (Curves curves = PresentCurves(); curves != _curves) {
        std::vector<double> anchorTimes;
        if (curves.anchors) {
            for (const auto& anchor : *curves.anchors)
                anchorTimes.push_back(anchor.first);
        }
        _cg.set_AnchorPoints(std::move(anchorTimes));
        _cg.set_Kelvor(_kelvor);
        _cg.set_FileName(curves.fileName);
        _cg.set_IsDeisotoped(curves.isDeisotoped);
        // Remembered only after the renderer has taken everything: if a setter above throws, the
        // next draw finds the difference again and retries.
        _curves = std::move(curves);
        // This range was measured on the former curves.
        _ownRange.reset();
        _isRedrawAllRequired = true;
    }
    // Without a display window the renderer keeps the one it has, whereas a missing integration
    // window is passed on as none.
    if (const auto display = displayTimeWindow())
        _cg.set_DisplayTimeWindow(*display);
    const auto window = integrationTimeWindow();
    _cg.set_IntegrationTimeWindow(window ? std::optional(*window) : std::nullopt);
    _cg.set_TargetName(targetName());
    _cg.set_FileIndex(FileIndex());
    _cg.Selection() = _selection;
    // Must come after the windows are set, because zoom mode measures within the windows that the
    // renderer holds.
    UpdateIntensityRange();
}

void CanvasControlViewModel::UpdateIntensityRange()
{
    if (_isDisplayIntensityRangeLocked && _isRangeDrawn)
        return;
    _isRangeDrawn = true;
    // A panel without chromatograms has nothing of its own to scale to, so it takes the common
    // range even when that is switched off.
    if (!_useCommonDisplayIntensityRange && !_kelvor.empty())
        _cg.set_DisplayIntensityRange(OwnIntensityRange());
    else if (const auto common = DisplayIntensityRange())
        _cg.set_DisplayIntensityRange(*common);
}

IntensityRange CanvasControlViewModel::OwnIntensityRange()
{
    // Stays empty outside zoom mode, so the range of the whole chromatograms is reused until the
    // curves change, however the windows move. An unset zoom state counts as off. In zoom mode
    // without an integration window, the display window stands in for it.
    decltype(OwnRange::zoomWindows) windows;
    if (_isInZoomMode == true)
        windows.emplace(_cg.DisplayTimeWindow(), _cg.IntegrationTimeWindow().value_or(_cg.DisplayTimeWindow()));
    if (_ownRange && _ownRange->zoomWindows == windows)
        return _ownRange->range;

    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // Starts inverted, so that the first trace with data sets both ends.
    IntensityRange range{Infinity, -Infinity};
    for (const auto& trace : _kelvor) {
        if (trace->IsEmpty())
            continue;
        const auto shown = windows ? trace->IntensityRange(windows->first) : trace->TraceData().IntensityRange();
        range.min = std::min(range.min, shown.min);
        // In zoom mode the minimum comes from the display window but the maximum from the
        // integration window. If the display spans 0 to 900 and the highest point in the
        // integration window is 300, the axis runs from 0 to 300, and higher peaks elsewhere do
        // not count.
        range.max = std::max(range.max, windows ? trace->IntensityRange(windows->second).max : shown.max);
    }
    _ownRange = {windows, range};
    return range;
}

} // namespace Kelvor::ViewModels
