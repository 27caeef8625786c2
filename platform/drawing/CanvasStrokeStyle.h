/*
 * Says whether a stroke is solid, the default, or dotted.
 */
#pragma once

namespace Platform {

enum class CanvasDashStyle { Solid, Dot };

struct CanvasStrokeStyle {
    CanvasDashStyle DashStyle = CanvasDashStyle::Solid;
};

} // namespace Platform
