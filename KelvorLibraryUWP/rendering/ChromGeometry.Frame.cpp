/*
 * Lays out a chromatogram panel, draws its two axes and maps times and intensities to positions.
 * `Measure` has to run first: it resets `_layout` and derives font size, margins and label sizes
 * from the panel's width and the intensity axis. `DrawFrame` then turns these into the origin and
 * the plot area, which the axis drawing, `XOf` and `YOf` read.
 */
#include "KelvorLibraryUWP/rendering/ChromGeometry.h"

#include <algorithm>
#include <cmath>

namespace KelvorLibraryUWP {

using namespace Platform;

namespace {

constexpr float MajorTickLength = 7;
constexpr float MinorTickLength = 3;
// Labels start 10 from the axis: past the 7 of a major tick, plus a gap of 3.
constexpr float LabelOffsetFromAxis = MajorTickLength + 3;
constexpr float MinWidthForLabels = 200;

/// Within a float's range, so that a value far off the axis still points the right way. NaN stays NaN.
float ToPosition(double dips)
{
    // The limit stays well below a float's maximum of about 3.4e38, so adding an offset or a width
    // later cannot overflow.
    return static_cast<float>(std::clamp(dips, -1e30, 1e30));
}

float LengthOf(const AxisTick& tick)
{
    return tick.isMajor ? MajorTickLength : MinorTickLength;
}

} // namespace

void ChromGeometry::Measure(Session& session, float width)
{
    // The margins and offsets below are added to, so without this reset they would grow with every
    // call.
    _layout = {};
    _layout.variableFontSize = std::clamp(width / 25, MinFontSize, MaxFontSize);
    _layout.drawLabels = width >= MinWidthForLabels;
    _layout.titleOffsetFromXAxis = _layout.titleOffsetFromYAxis = LabelOffsetFromAxis;
    // The plot begins beneath the information line and the line of the first legend and of the sample's type, which
    // would hide the tallest peak's apex. A panel too small for a legend still shows the type there.
    _layout.marginTop = std::max(TextTop + std::ceil(LineHeight(session)) * 2 + 2, SampleTypeBottom);
    // Without labels the axes keep just the tick offset of 10, which leaves more of a small panel
    // to the plot.
    if (!_layout.drawLabels)
        return;

    const CanvasTextLayout xSample(session, "0.0", TextFormat());
    const CanvasTextLayout ySample(session, "0.0e0", TextFormat());
    const CanvasTextLayout yWidest(session, _intensityAxis.WidestLabel(), TextFormat());
    _layout.xLabelTextHeight = std::ceil(xSample.LineHeight());
    _layout.yLabelTextHeight = std::ceil(ySample.LineHeight());
    _layout.xLabelTextWidth = std::ceil(xSample.Width());
    // The sample sets a least width; a longer label such as one with a minus sign widens the
    // column.
    _layout.yLabelTextWidth = std::ceil(std::max(ySample.Width(), yWidest.Width()));
    _layout.titleOffsetFromXAxis += _layout.xLabelTextHeight;
    _layout.titleOffsetFromYAxis += _layout.yLabelTextWidth;
    // Labels are centred on their ticks, so one at the right end of the time axis reaches half its
    // width beyond the plot.
    _layout.marginRight += std::ceil(_layout.xLabelTextWidth / 2);
}

void ChromGeometry::DrawFrame(Session& session, float width, float height)
{
    _layout.frameWidth = width - _layout.marginLeft - _layout.marginRight;
    _layout.frameHeight = height - _layout.marginTop - _layout.marginBottom;
    _layout.originX = _layout.marginLeft + _layout.titleOffsetFromYAxis;
    _layout.originY = height - _layout.marginBottom - _layout.titleOffsetFromXAxis;
    // In a panel smaller than its margins the plot shrinks to 0 instead of turning negative;
    // `Ticks` then returns nothing.
    _layout.plotAreaWidth = std::max(width - _layout.originX - _layout.marginRight, 0.0f);
    _layout.plotAreaHeight = std::max(_layout.originY - _layout.marginTop, 0.0f);

    DrawTimeAxis(session, width);
    DrawIntensityAxis(session);
}

void ChromGeometry::DrawTimeAxis(Session& session, float width) const
{
    const float y = _layout.originY;
    session.DrawLine(_layout.originX, y, _layout.originX + _layout.plotAreaWidth, y, AxisColor);

    const float widestLabel = CanvasTextLayout(session, _timeAxis.WidestLabel(), TextFormat()).Width();
    // Labels 20 wide in a font of 12 are kept at least 20 + 9 = 29 apart.
    for (const AxisTick& tick : _timeAxis.Ticks(_layout.plotAreaWidth, widestLabel + _layout.variableFontSize * 0.75)) {
        const float x = std::trunc(XOf(tick.value));
        session.DrawLine(x, y, x, y + LengthOf(tick), AxisColor);
        if (_layout.drawLabels && !tick.label.empty()) {
            const CanvasTextLayout label(session, tick.label, TextFormat());
            // Keeps the label inside the panel: at x = 290, a label 24 wide in a panel of 300
            // moves from 278 to 276.
            const float left = std::min(x - label.Width() / 2, width - label.Width());
            session.DrawTextLayout(label, left, y + LabelOffsetFromAxis, AxisLabelColor);
        }
    }
}

void ChromGeometry::DrawIntensityAxis(Session& session) const
{
    const float x = _layout.originX;
    session.DrawLine(x, _layout.originY - _layout.plotAreaHeight, x, _layout.originY, AxisColor);

    for (const AxisTick& tick : _intensityAxis.Ticks(_layout.plotAreaHeight, _layout.yLabelTextHeight * 1.3)) {
        // The time axis may lie between two whole DIPs, and the tick at the origin continues it.
        const float exact = YOf(tick.value);
        const float y = exact == _layout.originY ? exact : std::trunc(exact);
        session.DrawLine(x - LengthOf(tick), y, x, y, AxisColor);
        if (_layout.drawLabels && !tick.label.empty()) {
            const CanvasTextLayout label(session, tick.label, TextFormat());
            // The label ends 10 left of the axis, with 65% of its line height above the tick.
            session.DrawTextLayout(label, x - label.Width() - LabelOffsetFromAxis, y - 0.65f * label.LineHeight(),
                                   AxisLabelColor);
        }
    }
}

float ChromGeometry::XOf(double time) const
{
    return ToPosition(_timeAxis.FractionOf(time) * _layout.plotAreaWidth + _layout.originX);
}

float ChromGeometry::YOf(double intensity) const
{
    // Positions grow downwards, hence the subtraction: with the origin at 200 and a height of 160,
    // a fraction of 0.25 lies at 160. Values beyond the axis are not cut off here.
    return ToPosition(_layout.originY - _intensityAxis.FractionOf(intensity) * _layout.plotAreaHeight);
}

} // namespace KelvorLibraryUWP
