/*
 * Holds the polylines that a builder has collected, unchangeable from outside once made.
 */
#pragma once

#include "platform/drawing/CanvasPathBuilder.h"

namespace Platform {

/// Open polylines, in DIPs.
class CanvasGeometry {
public:
    static CanvasGeometry CreatePath(CanvasPathBuilder builder)
    {
        // Throws if the last figure is still open, so that no unfinished one gets in.
        builder.Require(false);
        CanvasGeometry geometry;
        geometry._figures = std::move(builder._figures);
        return geometry;
    }

    const std::vector<std::vector<Point>>& Figures() const { return _figures; }

private:
    std::vector<std::vector<Point>> _figures;
};

} // namespace Platform
