/*
 * Handles the mouse, tap and menu input of a panel. A drag with the left button runs from press
 * through moves to release; each step turns the two pixel positions into times and writes them to
 * the integration window, and events mark the start and the end. Menu commands raise requests for
 * the file or copy the picture, while taps change the sample type of the file.
 * `_isRegionSelectionOngoing` marks a running drag, and `_selection` is also handed to the
 * renderer at the next draw.
 */
#include "Kelvor/view_models/CanvasControlViewModel.h"

#include "Kelvor/view_models/CopyPicture.h"
#include "platform/core/Task.h"
#include "platform/ui/Flyout.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr float LowDpi = 96;
constexpr float HighDpi = 240;

/// In the order in which a tap steps through them.
constexpr std::pair<std::string_view, DataFileType> SampleTypes[] = {{"STD", DataFileType::Standard},
                                                                     {"QC", DataFileType::QC},
                                                                     {"Blank", DataFileType::Blank},
                                                                     {"Unknown", DataFileType::Unknown}};

/// To 0.001 minutes, with ties to even.
double RoundTime(double minutes)
{
    // The default rounding mode gives ties to even: 0.0625 minutes are 62.5 thousandths and become
    // 0.062.
    return std::nearbyint(minutes * 1000) / 1000 + 0.0; // never "-0"
}

} // namespace

void CanvasControlViewModel::CanvasControl_PointerPressed(UIElement& sender, PointerRoutedEventArgs& args)
{
    // A further press during a drag is ignored, so one drag raises `SelectionStarted` only once.
    if (_isRegionSelectionOngoing || args.DeviceType != PointerDeviceType::Mouse)
        return;
    if (args.IsLeftButtonPressed) {
        sender.CapturePointer();
        _isRegionSelectionOngoing = true;
        // Both ends start at the press, and the window is written before the event, so listeners
        // already find the new selection in it.
        _selection.selectionStartedPosX = _selection.selectionEndPosX = args.Position.X;
        WriteSelection();
        SelectionStarted.Raise(*this);
    } else if (args.IsRightButtonPressed) {
        // The menu is placed in window coordinates, so the corner of the canvas is added to the
        // pointer position.
        const Rect canvas = GetElementRect(sender);
        ShowContextMenu({canvas.X + args.Position.X, canvas.Y + args.Position.Y});
    }
}

void CanvasControlViewModel::CanvasControl_PointerMoved(UIElement&, PointerRoutedEventArgs& args)
{
    if (args.DeviceType != PointerDeviceType::Mouse)
        return;
    // Outside a drag a move only records the position, for the next draw to pass on.
    _selection.pointerX = args.Position.X;
    _selection.pointerY = args.Position.Y;
    if (_isRegionSelectionOngoing) {
        _selection.selectionEndPosX = args.Position.X;
        WriteSelection();
    }
}

void CanvasControlViewModel::CanvasControl_PointerReleased(UIElement& sender, PointerRoutedEventArgs& args)
{
    if (!_isRegionSelectionOngoing)
        return;
    sender.ReleasePointerCapture();
    // Whatever goes wrong with the last step, the drag must end, or the axes of all panels stay locked.
    ReportingErrors([&] { CanvasControl_PointerMoved(sender, args); });
    EndSelection();
}

void CanvasControlViewModel::WriteSelection()
{
    const auto window = integrationTimeWindow();
    if (!window)
        return;
    // A drag may run to the left: from 300 to 200, the window starts at the time of 200. The start
    // is not let below 0.
    const auto [left, right] = std::minmax(_selection.selectionStartedPosX, _selection.selectionEndPosX);
    window->Set(std::max(0.0, RoundTime(_cg.pointerToTime(left))), RoundTime(_cg.pointerToTime(right)));
}

void CanvasControlViewModel::EndSelection()
{
    // The flag is cleared before the event is raised, so a listener that leads back here finds no
    // drag left to end.
    if (std::exchange(_isRegionSelectionOngoing, false))
        SelectionFinished.Raise(*this);
}

Rect CanvasControlViewModel::GetElementRect(const UIElement& element)
{
    const Point corner = element.TransformToVisual(nullptr).TransformPoint({0, 0});
    return {corner.X, corner.Y, element.ActualWidth(), element.ActualHeight()};
}

void CanvasControlViewModel::ShowContextMenu(Point position)
{
    const auto command = [this](std::string label, std::function<void()> action) {
        // The menu can still be open when the panel is gone. The actions hold a bare `this`, so
        // each is run only while the lifetime of the panel lasts.
        return UICommand{std::move(label), [panel = _lifetime.Watch(), action] {
                             if (!panel.expired())
                                 action();
                         }};
    };
    const PopupMenu menu{{
        command("Close File", [this] { Request_CloseFile(); }),
        command("Detect Features", [this] { Request_DetectFeatures(); }),
        command("Copy Chromatogram (Low)", [this] { Request_CopyChromatogram(LowDpi); }),
        command("Copy Chromatogram (High)", [this] { Request_CopyChromatogram(HighDpi); }),
    }};
    menu.ShowForSelectionAsync({position.X, position.Y, 1, 1});
}

void CanvasControlViewModel::Request_CloseFile()
{
    const auto keepAlive = weak_from_this().lock(); // The grid drops the panel along with its file.
    FileCloseRequested.Raise(*this, DataFile());
}

void CanvasControlViewModel::Request_DetectFeatures()
{
    const auto keepAlive = weak_from_this().lock();
    DetectFeaturesRequested.Raise(*this, DataFile());
}

void CanvasControlViewModel::Request_CopyChromatogram(float dpi)
{
    // Errors in making the picture are caught here. The copying ends later, so its outcome is
    // looked at in the callback.
    ReportingErrors([&] {
        if (const auto picture = GetRenderedTarget(dpi)) {
            Finally(CopyPicture(*picture, DataPackageOperation::None, _lifetime), _lifetime,
                    [](const Task<bool>& copy) { Result(copy); });
        }
    });
}

void CanvasControlViewModel::fileInfoTextBlock_Tapped()
{
    const auto file = DataFile();
    if (!file)
        return;
    for (std::size_t i = 0; i < std::size(SampleTypes); ++i) {
        if (SampleTypes[i].second == file->DataFileType()) {
            // The remainder leads from the last entry back to the first, so a tap on Unknown gives
            // STD.
            file->set_DataFileType(SampleTypes[(i + 1) % std::size(SampleTypes)].second);
            // Without this return, the loop would meet the type just set at the next entry and
            // step it again.
            return;
        }
    }
}

void CanvasControlViewModel::levelInfoTextBlock_Tapped(UIElement& sender)
{
    // Kept for `MenuFlyoutItem_Tapped`, which has to hide this flyout after a choice. The weak
    // reference does not keep the element alive.
    _currentFlyoutOwner = sender.weak_from_this();
    FlyoutBase::ShowAttachedFlyout(sender);
}

void CanvasControlViewModel::MenuFlyoutItem_Tapped(UIElement& sender)
{
    const auto file = DataFile();
    const auto choice = sender.As<TextBlock>();
    // The text must match a label exactly. Any other leaves the type as it is, but the flyout is
    // still hidden.
    for (const auto& [text, type] : SampleTypes) {
        if (file && choice && choice->Text() == text)
            file->set_DataFileType(type);
    }
    if (const auto owner = _currentFlyoutOwner.lock(); owner && owner->AttachedFlyout())
        owner->AttachedFlyout()->Hide();
}

} // namespace Kelvor::ViewModels
