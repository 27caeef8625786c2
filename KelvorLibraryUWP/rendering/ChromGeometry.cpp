/*
 * Paints a chromatogram panel in four stages: frame, integration zone, curves and information
 * line. `Draw` keeps frame and curves in off-screen layers and refills both together, while the
 * zone and the line are drawn anew on top of or between them. `GetRenderedTarget` runs the same
 * stages straight into a picture of its own. Both paths share `_layout` and the two axes, so the
 * ranges are set first, then the panel is measured, then it is drawn.
 */
#include "KelvorLibraryUWP/rendering/ChromGeometry.h"

#include "platform/core/MemoryStream.h"
#include "platform/core/Task.h"
#include "platform/ui/CanvasControl.h"

#include <cmath>
#include <numbers>

namespace KelvorLibraryUWP {

using namespace Platform;

const DependencyProperty<int> ChromGeometry::FileIndexProperty("FileIndex", -1);

void ChromGeometry::Draw(CanvasControl& control, CanvasDrawEventArgs& args, bool redrawAll)
{
    if (!_isVisible)
        return;
    Session& session = args.DrawingSession();
    session.Clear(Colors::Transparent);

    const auto [width, height] = control.Size();
    // Both checks run ahead of the condition because each also stores new state. Joined by `||`
    // inside it, new layers would leave the axes on their old ranges.
    const bool areLayersNew = InitOffScreen(control, width, height);
    const bool areRangesNew = InitDrawingRanges();
    if (areLayersNew || areRangesNew || redrawAll) {
        Measure(session, width);
        Session frame = _layers->frame.CreateDrawingSession();
        frame.Clear(Colors::Transparent);
        DrawFrame(frame, width, height);
        Session chromatograms = _layers->chromatograms.CreateDrawingSession();
        chromatograms.Clear(Colors::Transparent);
        DrawChromatograms(chromatograms);
    }

    session.DrawImage(_layers->frame);
    // The curve layer is cleared to transparent, so the zone covers the frame yet still shows
    // behind the curves.
    DrawIntegrationZone(session);
    session.DrawImage(_layers->chromatograms);
    DrawInfoLine(session);
}

bool ChromGeometry::InitOffScreen(const ICanvasResourceCreator& control, float width, float height)
{
    if (_layers && _layers->frame.Size() == Size{width, height} && _layers->frame.Dpi() == control.Dpi())
        return false;
    _layers = Layers{{control, width, height}, {control, width, height}};
    return true;
}

bool ChromGeometry::InitDrawingRanges()
{
    const Axis time = Axis::ForTime(_displayTimeWindow.start(), _displayTimeWindow.end());
    const Axis intensity = Axis::ForIntensity(_displayIntensityRange.min, _displayIntensityRange.max);
    if (time == _timeAxis && intensity == _intensityAxis)
        return false;
    _timeAxis = time;
    _intensityAxis = intensity;
    return true;
}

double ChromGeometry::pointerToTime(double X) const
{
    if (X < 0)
        return X;
    // Before the first draw the plot has no width, and the test avoids a division by zero. With
    // the origin at 50 and a plot 200 wide, position 150 asks the axis for its value at 0.5.
    return _timeAxis.ValueAt(_layout.plotAreaWidth > 0 ? (X - _layout.originX) / _layout.plotAreaWidth : 0);
}

CanvasRenderTarget ChromGeometry::GetRenderedTarget(Size size, float dpi)
{
    // The picture moves the axes and the layout on, and the layers would no longer match them.
    ReleaseLayers();
    InitDrawingRanges();

    CanvasRenderTarget picture(size.Width, size.Height, dpi);
    {
        // The inner block ends the session before the picture is returned.
        Session session = picture.CreateDrawingSession();
        session.Clear(Colors::White);
        Measure(session, size.Width);
        DrawFrame(session, size.Width, size.Height);
        DrawIntegrationZone(session);
        DrawChromatograms(session);
        DrawInfoLine(session);
    }
    return picture;
}

CanvasRenderTarget ChromGeometry::GetRenderedTarget(const CanvasControl& control, float dpi)
{
    return GetRenderedTarget(control.Size(), dpi);
}

Task<std::shared_ptr<MemoryStream>> ChromGeometry::DrawBitmap(const CanvasControl& control, float dpi)
{
    return GetRenderedTarget(control, dpi).EncodeAsync();
}

void ChromGeometry::DrawOffGeometry()
{
    if (!_layers)
        return;
    // Built on first use and kept. The pattern stays in the layer until `Draw` next refills it.
    if (!_offGeometry) {
        CanvasPathBuilder path;
        path.BeginFigure(0, 0);
        path.AddLine(10, 10);
        path.EndFigure();
        path.BeginFigure(20, 20);
        path.AddLine(50, 60);
        path.EndFigure();
        _offGeometry = CanvasGeometry::CreatePath(std::move(path));
    }
    Session session = _layers->frame.CreateDrawingSession();
    session.Clear(Colors::Transparent);
    session.DrawGeometry(*_offGeometry, Colors::Black);
}

Matrix3x2 ChromGeometry::CreateMagnificationMatrix(float fx, float fy)
{
    return {fx, 0, 0, fy, 0, 0};
}

Matrix3x2 ChromGeometry::CreateOffsetMatrix(float ox, float oy)
{
    return {1, 0, 0, 1, ox, oy};
}

Matrix3x2 ChromGeometry::CreateRotationMatrix(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    const auto cos = static_cast<float>(std::cos(radians)), sin = static_cast<float>(std::sin(radians));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix3x2 ChromGeometry::CreateRotateAtPositionMatrix(float cx, float cy, float degrees)
{
    // The leftmost factor acts first: the centre moves to the origin, the turn follows, and the
    // centre moves back. A turn of 90 degrees about (10, 0) takes (12, 0) through (2, 0) and (0,
    // 2) to (10, 2).
    return CreateOffsetMatrix(-cx, -cy) * CreateRotationMatrix(degrees) * CreateOffsetMatrix(cx, cy);
}

Matrix3x2 ChromGeometry::CreateMagnifyAtPositionMatrix(float cx, float cy, float factor)
{
    // Halving lets a caller pass a width and a height to scale about the middle: for 200 by 100
    // and factor 2, (100, 50) stays put and (120, 50) goes to (140, 50).
    return CreateOffsetMatrix(-cx / 2, -cy / 2) * CreateMagnificationMatrix(factor, factor) *
           CreateOffsetMatrix(cx / 2, cy / 2);
}

} // namespace KelvorLibraryUWP
