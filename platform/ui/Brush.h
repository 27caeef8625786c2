#pragma once

#include "platform/drawing/Color.h"

namespace Platform {

/// Handed around as `std::shared_ptr<Brush>`.
struct SolidColorBrush {
    Platform::Color Color;
};

/// There is no other kind.
using Brush = SolidColorBrush;

} // namespace Platform
