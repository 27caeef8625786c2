#pragma once

#include "platform/drawing/CanvasGeometry.h"
#include "platform/drawing/CanvasStrokeStyle.h"
#include "platform/drawing/CanvasTextLayout.h"
#include "platform/drawing/Color.h"

class QPaintDevice;
class QPainter;

namespace Platform {

class CanvasRenderTarget;

enum class CanvasAntialiasing { Antialiased, Aliased };

/// Draws onto one surface until it is destroyed. Positions and sizes are DIPs.
///
/// Rectangles, upright and level lines, images and the baselines of texts are moved onto whole pixels, so they are
/// sharp at every resolution. Any coordinate is safe: what has no finite position is left out.
class CanvasDrawingSession final : public ICanvasResourceCreator {
public:
    CanvasDrawingSession(QPaintDevice& surface, float dpi);
    ~CanvasDrawingSession() override;

    std::shared_ptr<CanvasDevice> Device() const override;
    float Dpi() const override { return _dpi; }

    /// For slanting lines; text is always smooth.
    CanvasAntialiasing Antialiasing() const { return _antialiasing; }
    void set_Antialiasing(CanvasAntialiasing value) { _antialiasing = value; }

    /// Replaces all of a render target. A control shares its pixels with what lies behind it, so there the colour is
    /// laid over them.
    void Clear(Color color);

    void DrawImage(const CanvasRenderTarget& image, float x = 0, float y = 0);
    void DrawLine(float x0, float y0, float x1, float y1, Color color, float strokeWidth = 1);

    /// A negative width or height extends to the left or upwards.
    void FillRectangle(float x, float y, float width, float height, Color color);
    void DrawRectangle(float x, float y, float width, float height, Color color);

    void DrawGeometry(const CanvasGeometry& geometry, Color color) { DrawGeometry(geometry, 0, 0, color); }

    /// Shifted by `x` and `y`. Made for thin strokes, of a few pixels at most.
    void DrawGeometry(const CanvasGeometry& geometry, float x, float y, Color color, float strokeWidth = 1,
                      CanvasStrokeStyle style = {});

    /// `x` and `y` are the text's top left.
    void DrawTextLayout(const CanvasTextLayout& layout, float x, float y, Color color);
    void DrawText(std::string_view text, float x, float y, Color color, const CanvasTextFormat& format);

    /// Turned a quarter to the left about its top left, which lies at `x` and `y`.
    void DrawTextLayoutUpwards(const CanvasTextLayout& layout, float x, float y, Color color);

private:
    /// In pixels, and no further out than the rasteriser can reckon with.
    double ToPixels(double dips) const;

    void StrokeFigure(const std::vector<Point>& points, Point offset, Color color, float strokeWidth,
                      CanvasStrokeStyle style);
    void DrawGlyphs(const TypesetText& text, Point baseline, double degrees, Color color);

    std::unique_ptr<QPainter> _painter;
    float _dpi;
    CanvasAntialiasing _antialiasing = CanvasAntialiasing::Antialiased;
};

} // namespace Platform
