#pragma once

#include "platform/drawing/Coordinates.h"

#include <cstddef>

namespace Kelvor::ViewModels {

/// Arranges panels in one picture: as many to a row as the grid shows, and at least one.
///
/// A picture has a greatest size, and no panel may be left out. Where they don't fit, the resolution goes down as far
/// as a screen's; then the rows get longer; and only then does the resolution go down further.
class PanelSheet {
public:
    /// `count` is at least 1; sizes are DIPs. A panel without area is an `ArgumentError`.
    PanelSheet(std::size_t count, Platform::Size panel, double gridWidth, float dpi);

    Platform::Size Size() const;
    float Dpi() const { return _dpi; }

    /// A panel's top left.
    Platform::Point PositionOf(std::size_t index) const;

private:
    float HighestDpi() const;

    std::size_t _count;
    Platform::Size _panel;
    std::size_t _columns;
    float _dpi;
};

} // namespace Kelvor::ViewModels
