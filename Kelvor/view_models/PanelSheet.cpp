/*
 * Works out columns and resolution in the constructor, from which size and positions follow by
 * arithmetic.
 */
#include "Kelvor/view_models/PanelSheet.h"

#include "platform/core/Errors.h"
#include "platform/drawing/CanvasRenderTarget.h"

#include <algorithm>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr double GapInGrid = 4;

} // namespace

PanelSheet::PanelSheet(std::size_t count, Platform::Size panel, double gridWidth, float dpi)
    : _count(count), _panel(panel)
{
    if (!(panel.Width > 0 && panel.Height > 0))
        throw ArgumentError("The panels have no size.");
    // The lower bound applies before the cast, so a narrow grid still gets one column. Panels 196
    // wide in a grid of 1000 give 1000 / 200 = 5. `Size` divides by this, so it must be set before
    // `HighestDpi` is called.
    _columns = static_cast<std::size_t>(std::max(1.0, gridWidth / (panel.Width + GapInGrid)));
    while (HighestDpi() < std::min(dpi, DefaultDpi) && Size().Height > Size().Width && _columns < count)
        ++_columns;
    _dpi = std::min(dpi, HighestDpi());
}

Size PanelSheet::Size() const
{
    // Rounds up: 7 panels in 3 columns need (7 + 3 - 1) / 3 = 3 rows.
    const std::size_t rows = (_count + _columns - 1) / _columns;
    return {_panel.Width * static_cast<float>(_columns), _panel.Height * static_cast<float>(rows)};
}

float PanelSheet::HighestDpi() const
{
    return CanvasRenderTarget::MaximumSizeInPixels * DefaultDpi / std::max(Size().Width, Size().Height);
}

Point PanelSheet::PositionOf(std::size_t index) const
{
    return {_panel.Width * static_cast<double>(index % _columns),
            _panel.Height * static_cast<double>(index / _columns)};
}

} // namespace Kelvor::ViewModels
