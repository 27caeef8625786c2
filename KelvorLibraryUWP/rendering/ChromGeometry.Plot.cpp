/*
 * Draws what lies inside the frame: the integration zone, the curves with their anchors, and the
 * texts. Positions come from `_layout`, `XOf` and `YOf`, so `Measure` and `DrawFrame` must have
 * run for the same panel size. Later drawing covers earlier drawing, and `DrawChromatograms`
 * relies on that: curves first, then a white strip that clears the text lines, then anchors and
 * legend. Without chromatograms it shows the file name and a notice instead.
 */
#include "KelvorLibraryUWP/rendering/ChromGeometry.h"

#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/core/Culture.h"

#include <algorithm>
#include <cmath>

namespace KelvorLibraryUWP {

using namespace Platform;

namespace {

constexpr Color TextColor = Colors::DimGray;

/// All but the first legend line lie over the plot. A white rim keeps them legible and hides little of the curves.
void DrawTextOverCurves(CanvasDrawingSession& session, const CanvasTextLayout& text, float x, float y)
{
    // The rim reaches 2 to either side and 1 up and down.
    constexpr Point Rim[] = {{-2, 0}, {2, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const Point& offset : Rim)
        session.DrawTextLayout(text, x + static_cast<float>(offset.X), y + static_cast<float>(offset.Y), Colors::White);
    // The text itself comes last, or the white copies would cover it.
    session.DrawTextLayout(text, x, y, TextColor);
}

std::string LegendLine(std::size_t index, const Kelvor::Transition& transition)
{
    // An undefined polarity is left out rather than shown as "?". A positive 300.1>150.2 at index
    // 0 gives "[0] 300.1>150.2(+) ".
    const bool hasPolarity = transition.Polarity() != Kelvor::Polarity::NotDefined;
    return "[" + std::to_string(index) + "] " + FormatNumber(transition.Q1()) + ">" + FormatNumber(transition.Q3()) +
           (hasPolarity ? "(" + transition.PolarityString_Single() + ") " : "");
}

} // namespace

bool ChromGeometry::IsInsidePlot(float x) const
{
    // Both edges are outside, so nothing is drawn on the intensity axis itself. A NaN is outside
    // too, and so is everything when the plot has no width.
    return x > _layout.originX && x < _layout.originX + _layout.plotAreaWidth;
}

float ChromGeometry::TextLeft() const
{
    return _layout.originX + 5;
}

float ChromGeometry::TextRoom() const
{
    // Runs over the right margin to 2 short of the panel's edge: in a panel 300 wide with the
    // origin at 50, text starts at 55 and has 243. This holds as long as the plot's width was not
    // raised to 0.
    return _layout.originX + _layout.plotAreaWidth + _layout.marginRight - 2 - TextLeft();
}

void ChromGeometry::DrawIntegrationZone(Session& session) const
{
    if (!_integrationTimeWindow)
        return;
    const float start = XOf(_integrationTimeWindow->start());
    // A zone that begins at or before the axis starts 1 to its right, so that the axis stays
    // visible.
    const float left = start <= _layout.originX ? _layout.originX + 1 : start;
    const float right = std::min(XOf(_integrationTimeWindow->end()), _layout.originX + _layout.plotAreaWidth);
    // Also false for a NaN at either end. With a plot from 50 to 250, a window from 30 to 120 is
    // drawn from 51 to 120, while one from 260 to 300 has its left end beyond its right and is
    // dropped.
    if (!(left <= right))
        return;

    // It stops short of the time axis, which lies in the layer beneath.
    const float top = _layout.marginTop, bottom = _layout.originY - 1;
    session.FillRectangle(left, top, right - left, bottom - top, IntegrationRangeColor);
    session.DrawLine(left, top, left, bottom, IntegrationBorderColor);
    session.DrawLine(right, top, right, bottom, IntegrationBorderColor);
}

void ChromGeometry::DrawChromatograms(Session& session) const
{
    if (_kelvor.empty()) {
        DrawNoData(session);
        return;
    }
    for (const auto& trace : _kelvor) {
        const Kelvor::Samples time = trace->CorrectedTime();
        // With equal intensities the deisotoped curve, drawn second, would hide the original
        // completely.
        const bool isOriginalCovered = _isDeisotopedChartVisible && trace->Intensity() == trace->OriginalIntensity();
        if (_isOriginalChartVisible && !isOriginalCovered)
            DrawCurve(session, time, trace->OriginalIntensity(), OriginalChartColor);
        if (_isDeisotopedChartVisible)
            DrawCurve(session, time, trace->Intensity(), DeisotopedChartColor);
    }
    // A curve beyond the range, as the original of a deisotoped one often is, ends short of the texts.
    session.FillRectangle(_layout.originX + 1, 0, _layout.plotAreaWidth, _layout.marginTop - 3, Colors::White);
    // Anchors and legend have to follow the white strip: the first legend line lies within it and
    // would be wiped out.
    DrawAnchors(session);
    if (_layout.drawLabels)
        DrawLegend(session);
}

void ChromGeometry::DrawCurve(Session& session, const Kelvor::Samples& time, const Kelvor::Samples& intensity,
                              Color color) const
{
    CanvasPathBuilder path;
    int points = 0;
    Point lone;
    // If the lengths differ, the surplus values have no partner and are ignored.
    for (std::size_t i = 0; i < std::min(time.size(), intensity.size()); ++i) {
        const float x = XOf(time[i]);
        // Points outside are skipped, not interpolated, so the curve begins and ends at the
        // outermost measurements within the time range. Heights are not checked: a value above the
        // range is drawn beyond the plot's top.
        if (!IsInsidePlot(x))
            continue;
        const float y = YOf(intensity[i]);
        if (path.IsInFigure())
            path.AddLine(x, y);
        else
            path.BeginFigure(x, y);
        if (++points == 1)
            lone = {x, y};
    }
    if (!path.IsInFigure())
        return;
    // A single measurement has no line to draw; it is shown as a short dash, so that its panel does not look empty.
    if (points == 1) {
        // The figure already starts at `x`; going 2 left and then to 2 right of it makes a dash 4
        // long.
        const auto x = static_cast<float>(lone.X), y = static_cast<float>(lone.Y);
        path.AddLine(x - 2, y);
        path.AddLine(x + 2, y);
    }
    path.EndFigure();
    session.DrawGeometry(CanvasGeometry::CreatePath(std::move(path)), color);
}

void ChromGeometry::DrawAnchors(Session& session) const
{
    // Each anchor is a figure of its own, so that no line joins neighbouring anchors, yet one call
    // draws them together.
    CanvasPathBuilder path;
    for (const double anchor : _anchorPoints) {
        if (const float x = XOf(anchor); IsInsidePlot(x)) {
            path.BeginFigure(x, _layout.marginTop);
            path.AddLine(x, _layout.originY);
            path.EndFigure();
        }
    }
    session.DrawGeometry(CanvasGeometry::CreatePath(std::move(path)), 0, 0, AnchorPointColor, 1,
                         {CanvasDashStyle::Dot});
}

void ChromGeometry::DrawLegend(Session& session) const
{
    for (std::size_t i = 0; i < _kelvor.size(); ++i) {
        // The whole line is passed as the name, so if even the smaller type is too wide, its
        // middle is cut.
        const CanvasTextLayout line = FitLine(session, LegendLine(i, _kelvor[i]->Transition()), "");
        // The first line is the information line's.
        const float top = TextTop + static_cast<float>(i + 1) * LineHeight(session);
        // A line that would cross the time axis ends the legend; the remaining chromatograms go
        // unlisted.
        if (top + line.LineHeight() > _layout.originY)
            break;
        DrawTextOverCurves(session, line, TextLeft(), top);
    }
}

void ChromGeometry::DrawNoData(Session& session) const
{
    // Takes the place of the information line, which `DrawInfoLine` leaves out when there are no
    // chromatograms.
    session.DrawTextLayout(FitLine(session, _fileName, ""), TextLeft(), TextTop, TextColor);
    session.DrawText("No Data", TextLeft(), TextTop + LineHeight(session), TextColor, TextFormat());
}

void ChromGeometry::DrawInfoLine(Session& session) const
{
    if (_kelvor.empty())
        return;
    std::string window;
    if (_layout.drawLabels && _integrationTimeWindow) {
        // A window from 1.25 to 1.75 adds "    sel. 1.25-1.75 (min)".
        window = "    sel. " + FormatFixed(_integrationTimeWindow->start(), 2) + "-" +
                 FormatFixed(_integrationTimeWindow->end(), 2) + " (min)";
    }
    const Kelvor::DataFile* owner = _kelvor.front()->Owner();
    // The first chromatogram's owner names the sample; without an owner the file name stands in.
    session.DrawTextLayout(FitLine(session, owner ? owner->SampleName() : _fileName, window), TextLeft(), TextTop,
                           TextColor);
}

float ChromGeometry::LineHeight(Session& session) const
{
    // `Measure` sizes the top margin with this same height, which keeps the information line and
    // the first legend line above the plot.
    return CanvasTextLayout(session, "0.0", TextFormat()).LineHeight();
}

/// A line that is too long is set in smaller type, and only then loses the middle of its name: sample names often
/// differ in a single character.
CanvasTextLayout ChromGeometry::FitLine(Session& session, const std::string& name, const std::string& rest) const
{
    CanvasTextFormat format = TextFormat();
    CanvasTextLayout line(session, name + rest, format);
    if (line.Width() <= TextRoom())
        return line;

    format.FontSize = std::max(std::floor(std::round(format.FontSize) * TextRoom() / line.Width()), MinFontSize);
    line = CanvasTextLayout(session, name + rest, format);
    if (line.Width() <= TextRoom())
        return line;

    // `rest` is kept whole: if it takes 80 of 250, the name is shortened to 170.
    const float roomForName = TextRoom() - CanvasTextLayout(session, rest, format).Width();
    return CanvasTextLayout(session, CanvasTextLayout::Shorten(name, format, roomForName) + rest, format);
}

} // namespace KelvorLibraryUWP
