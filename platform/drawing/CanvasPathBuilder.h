#pragma once

#include "platform/drawing/Coordinates.h"

#include <vector>

namespace Platform {

/// Collects open polylines for `CanvasGeometry::CreatePath`. A call out of order is an `InvalidOperationError`.
class CanvasPathBuilder {
public:
    void BeginFigure(float x, float y);
    void AddLine(float x, float y);
    void EndFigure();

    bool IsInFigure() const { return _isInFigure; }

private:
    friend class CanvasGeometry;

    void Require(bool isInFigure) const;

    std::vector<std::vector<Point>> _figures;
    bool _isInFigure = false;
};

} // namespace Platform
