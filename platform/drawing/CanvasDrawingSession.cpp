/*
 * Turns drawing calls in DIPs into pixel operations of a QPainter. The constructor sets the
 * transform so that one unit is one device pixel; after that ToPixels scales the coordinates, and
 * a rounded result lies on a pixel boundary. Lines, outlines and geometry go through StrokeFigure,
 * which splits the points into runs and picks whole blocks for upright or level segments and
 * bundles of hairlines for the rest. Texts go through DrawGlyphs, which changes the transform and
 * puts it back.
 */
#include "platform/drawing/CanvasDrawingSession.h"

#include "platform/drawing/CanvasDevice.h"
#include "platform/drawing/CanvasRenderTarget.h"
#include "platform/drawing/Typesetter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// ToPixels clamps to this either way, so that later roundings to int stay in range.
constexpr double FarthestPixel = 1e6;
// StrokeCurve draws width × width hairlines, 256 at this limit.
constexpr double WidestStroke = 16;

QColor ToQt(Color color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

template <class... Numbers>
bool AreFinite(Numbers... numbers)
{
    return (std::isfinite(numbers) && ...);
}

/// In whole pixels. A stroke of an odd thickness is centred half a pixel past its coordinate, or it would smear over
/// the pixels on both sides.
int Thickness(double width)
{
    return std::max(1, static_cast<int>(width));
}

/// A line along a row or a column of pixels, as a block of whole pixels with square ends.
void StrokeStraight(QPainter& painter, QPointF from, QPointF to, const QColor& color, double width, bool isDotted)
{
    const int thickness = Thickness(width);
    // The first of the `thickness` pixels around a centre. QRect counts both corners as inside, so
    // at thickness 3 a level line from (2, 10) to (8, 10) covers columns 1 to 9 and rows 9 to 11.
    const auto edge = [&](double centre) { return qRound(centre) - thickness / 2; };
    const QRectF ends = QRectF(from, to).normalized();
    const QRect block(QPoint(edge(ends.left()), edge(ends.top())),
                      QPoint(edge(ends.right()) + thickness - 1, edge(ends.bottom()) + thickness - 1));
    if (!isDotted) {
        painter.fillRect(block, color);
        return;
    }
    constexpr int Side = CanvasRenderTarget::MaximumSizeInPixels;
    // Without this clipping, a line out to the clamping limit would loop over dots far beyond the
    // largest render target.
    const QRect dots = block & QRect(0, 0, Side, Side);
    for (int y = dots.top(); y <= dots.bottom(); y += 2 * thickness) {
        for (int x = dots.left(); x <= dots.right(); x += 2 * thickness)
            painter.fillRect(x, y, thickness, thickness, color);
    }
}

/// Qt is quick on lines of one pixel and some thirty times slower on wider ones, so a wider line is drawn as a bundle
/// of hairlines.
void StrokeCurve(QPainter& painter, const QPolygonF& points, QColor color, double width, bool isDotted)
{
    const int across = std::max(1, static_cast<int>(std::ceil(width)));
    // Makes the bundle as wide as the stroke: a width of 2.5 takes 3 hairlines 0.75 apart, and 2 ×
    // 0.75 + 1 = 2.5.
    const double spacing = across > 1 ? (width - 1) / (across - 1) : 0;
    // Several hairlines fall on each pixel; together they must come to the colour's opacity.
    const double overlap = across * across / std::max(width, 1.0);
    // Alpha 0.5 at width 2 has an overlap of 2, so each hairline gets about 0.29; two layers let
    // 0.71 × 0.71, about 0.5, through.
    color.setAlphaF(static_cast<float>(1 - std::pow(1 - color.alphaF(), 1 / overlap)));

    painter.setPen(QPen(color, 0, isDotted ? Qt::DotLine : Qt::SolidLine));
    // Centres the bundle on 0.5 for an odd thickness and on 0 for an even one: width 3 gives the
    // offsets -0.5, 0.5 and 1.5.
    const double first = (Thickness(width) % 2 - spacing * (across - 1)) / 2;
    for (int row = 0; row < across; ++row) {
        for (int column = 0; column < across; ++column)
            painter.drawPolyline(points.translated(first + column * spacing, first + row * spacing));
    }
}

} // namespace

CanvasDrawingSession::CanvasDrawingSession(QPaintDevice& surface, float dpi)
    : _painter(std::make_unique<QPainter>(&surface)), _dpi(dpi)
{
    // From here on the painter counts in pixels. At a scale of 150 % a control may start in the middle of one.
    const QTransform toPixels = _painter->deviceTransform();
    // The inverse cancels the device's own scale and shift, which leaves just the rounded shift:
    // an origin at pixel 10.5 moves to 11.
    _painter->setWorldTransform(QTransform::fromTranslate(std::round(toPixels.dx()), std::round(toPixels.dy())) *
                                toPixels.inverted());
}

CanvasDrawingSession::~CanvasDrawingSession() = default;

std::shared_ptr<CanvasDevice> CanvasDrawingSession::Device() const
{
    return CanvasDevice::GetSharedDevice();
}

double CanvasDrawingSession::ToPixels(double dips) const
{
    return std::clamp(dips * _dpi / DefaultDpi, -FarthestPixel, FarthestPixel);
}

void CanvasDrawingSession::Clear(Color color)
{
    // In an image the Source mode overwrites alpha as well, so clearing to a transparent colour
    // empties it. Elsewhere such a colour would change nothing.
    const bool ownsPixels = _painter->device()->devType() == QInternal::Image;
    if (!ownsPixels && color.A == 0)
        return;
    constexpr int Side = CanvasRenderTarget::MaximumSizeInPixels;
    _painter->setCompositionMode(ownsPixels ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    // Starts at -1 because the rounded origin can lie up to half a pixel inside the surface.
    _painter->fillRect(-1, -1, Side + 1, Side + 1, ToQt(color));
    _painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CanvasDrawingSession::DrawImage(const CanvasRenderTarget& image, float x, float y)
{
    if (!AreFinite(x, y))
        return;
    const QPoint topLeft(qRound(ToPixels(x)), qRound(ToPixels(y)));
    _painter->setRenderHint(QPainter::SmoothPixmapTransform, image.Dpi() != _dpi);
    _painter->drawImage(QRect(topLeft, image.Pixels().size() * (_dpi / image.Dpi())), image.Pixels());
}

void CanvasDrawingSession::DrawLine(float x0, float y0, float x1, float y1, Color color, float strokeWidth)
{
    StrokeFigure({{x0, y0}, {x1, y1}}, {}, color, strokeWidth, {});
}

void CanvasDrawingSession::FillRectangle(float x, float y, float width, float height, Color color)
{
    if (!AreFinite(x, y, width, height))
        return;
    const auto pixel = [&](double dips) { return std::round(ToPixels(dips)); };
    // Rounds the edges, not the size, so that neighbours meet without a gap. At 144 dpi a
    // rectangle from 1 to 2 DIPs covers pixels 2 to 3, and the next, from 2 to 3 DIPs, goes on
    // from 3 to 5.
    const QRectF area(QPointF(pixel(x), pixel(y)), QPointF(pixel(x + width), pixel(y + height)));
    _painter->fillRect(area.normalized().toRect(), ToQt(color));
}

void CanvasDrawingSession::DrawRectangle(float x, float y, float width, float height, Color color)
{
    if (!AreFinite(x, y, width, height))
        return;
    // Four separate lines, because a run of exactly two points is what StrokeFigure can draw as a
    // sharp block.
    DrawLine(x, y, x + width, y, color);
    DrawLine(x + width, y, x + width, y + height, color);
    DrawLine(x + width, y + height, x, y + height, color);
    DrawLine(x, y + height, x, y, color);
}

void CanvasDrawingSession::DrawGeometry(const CanvasGeometry& geometry, float x, float y, Color color,
                                        float strokeWidth, CanvasStrokeStyle style)
{
    for (const auto& figure : geometry.Figures())
        StrokeFigure(figure, {x, y}, color, strokeWidth, style);
}

void CanvasDrawingSession::StrokeFigure(const std::vector<Point>& points, Point offset, Color color, float strokeWidth,
                                        CanvasStrokeStyle style)
{
    // Written as a negation so that NaN is turned away too.
    if (!(strokeWidth > 0))
        return;
    const double width = std::min(ToPixels(strokeWidth), WidestStroke);
    const bool isDotted = style.DashStyle == CanvasDashStyle::Dot;
    _painter->setRenderHint(QPainter::Antialiasing, _antialiasing == CanvasAntialiasing::Antialiased);

    QPolygonF run;
    run.reserve(std::ssize(points));
    const auto strokeRun = [&] {
        if (run.size() == 2 && (run[0].x() == run[1].x() || run[0].y() == run[1].y()))
            StrokeStraight(*_painter, run[0], run[1], ToQt(color), width, isDotted);
        else if (run.size() >= 2)
            StrokeCurve(*_painter, run, ToQt(color), width, isDotted);
        run.clear();
    };
    // A point without a position leaves a gap, rather than a line that nothing measured.
    for (const Point& point : points) {
        const double x = point.X + offset.X, y = point.Y + offset.Y;
        if (AreFinite(x, y))
            run.append({ToPixels(x), ToPixels(y)});
        else
            strokeRun();
    }
    strokeRun();
}

void CanvasDrawingSession::DrawTextLayout(const CanvasTextLayout& layout, float x, float y, Color color)
{
    DrawGlyphs(*layout._text, {x, y + layout._text->firstBaseline}, 0, color);
}

void CanvasDrawingSession::DrawTextLayoutUpwards(const CanvasTextLayout& layout, float x, float y, Color color)
{
    // After the quarter turn, the way from the text's top to its baseline runs to the right, so it
    // is added to `x`.
    DrawGlyphs(*layout._text, {x + layout._text->firstBaseline, y}, -90, color);
}

void CanvasDrawingSession::DrawGlyphs(const TypesetText& text, Point baseline, double degrees, Color color)
{
    if (!AreFinite(baseline.X, baseline.Y))
        return;
    const double scale = _dpi / DefaultDpi;
    const QTransform inPixels = _painter->worldTransform();
    // The baseline is rounded before the scale is applied, while units are still pixels. Glyph
    // positions count from the text's top, so drawing them at `-firstBaseline` puts the first
    // baseline on this point.
    _painter->translate(std::round(ToPixels(baseline.X)), std::round(ToPixels(baseline.Y)));
    _painter->rotate(degrees);
    _painter->scale(scale, scale);
    _painter->setPen(ToQt(color));
    for (const QGlyphRun& run : text.glyphs)
        _painter->drawGlyphRun({0, -text.firstBaseline}, run);
    _painter->setWorldTransform(inPixels);
}

void CanvasDrawingSession::DrawText(std::string_view text, float x, float y, Color color,
                                    const CanvasTextFormat& format)
{
    // The layout's default limits hold here: lines wrap at 1000 DIPs.
    DrawTextLayout(CanvasTextLayout(*this, text, format), x, y, color);
}

} // namespace Platform
