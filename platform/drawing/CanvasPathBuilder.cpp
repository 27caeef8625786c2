/*
 * Gathers points into figures and keeps to the order begin, add, end by checking `_isInFigure` in
 * each step.
 */
#include "platform/drawing/CanvasPathBuilder.h"

#include "platform/core/Errors.h"

namespace Platform {

void CanvasPathBuilder::BeginFigure(float x, float y)
{
    Require(false);
    // The starting point makes the figure non-empty; AddLine relies on `back()` being this figure.
    _figures.push_back({Point{x, y}});
    _isInFigure = true;
}

void CanvasPathBuilder::AddLine(float x, float y)
{
    Require(true);
    _figures.back().push_back({x, y});
}

void CanvasPathBuilder::EndFigure()
{
    Require(true);
    _isInFigure = false;
}

void CanvasPathBuilder::Require(bool isInFigure) const
{
    if (_isInFigure != isInFigure)
        throw InvalidOperationError(isInFigure ? "No figure has been begun." : "The last figure has not been ended.");
}

} // namespace Platform
