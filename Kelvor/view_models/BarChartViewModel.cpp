#include "Kelvor/view_models/BarChartViewModel.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr double MaxIntensityFactor = 1.2; ///< the maximum of the scale fills 1 / 1.2 of the height
constexpr double BarFactor = 0.8;          ///< the bars' share of a slot; the rest is gap
constexpr float TextSize = 14;
constexpr float MarkSize = 12;
constexpr std::string_view NotDetected = "N.D.";

bool HasValues(const std::vector<double>& group)
{
    return std::ranges::any_of(group, [](double value) { return std::isfinite(value); });
}

/// Draws groups of bars across a canvas, below its text.
class BarPainter {
public:
    BarPainter(CanvasDrawingSession& session, Size size, float textBottom, const BarChartViewModel::ValueLists& groups,
               double maxValue)
        : _session(session), _size(size), _slot(size.Width / (1 - BarFactor + static_cast<double>(groups.size())))
    {
        double lowest = 0, highest = 0;
        for (const auto& group : groups) {
            for (const double value : group) {
                lowest = std::isfinite(value) ? std::min(lowest, value) : lowest;
                highest = std::isfinite(value) ? std::max(highest, value) : highest;
            }
        }
        // Negative bars hang from a raised base line, and on a low canvas all bars shrink to stay clear of the text.
        if (highest > lowest) {
            _scale = std::min(size.Height / (MaxIntensityFactor * (std::max(maxValue, highest) - lowest)),
                              std::max(size.Height - textBottom - 2.0, 0.0) / (highest - lowest));
        }
        _base = static_cast<float>(size.Height - 1 + lowest * _scale);
    }

    void DrawGroup(std::size_t index, const std::vector<double>& values) const
    {
        const float width = GroupWidth() / static_cast<float>(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (std::isfinite(values[i]))
                DrawBar(LeftOf(index) + static_cast<float>(i) * width, width, static_cast<float>(values[i] * _scale));
        }
    }

    /// Writes the mark level where it fits its slot, else upright. Where neither fits, a red stub stands in for it
    /// and the result is false.
    bool DrawMark(std::size_t index, const CanvasTextLayout& mark) const
    {
        const float left = LeftOf(index), lineHeight = std::ceil(mark.LineHeight());
        if (mark.Width() <= _slot) {
            _session.DrawTextLayout(mark, left, _size.Height - lineHeight, Colors::Red);
        } else if (MarkSize <= _slot) {
            _session.DrawTextLayoutUpwards(mark, left + (GroupWidth() - lineHeight) / 2, _size.Height - 1, Colors::Red);
        } else {
            _session.FillRectangle(left, _size.Height, std::max(GroupWidth(), 1.0f), -4, Colors::Red);
            return false;
        }
        return true;
    }

private:
    float GroupWidth() const { return static_cast<float>(BarFactor * _slot); }
    float LeftOf(std::size_t group) const
    {
        return static_cast<float>((1 - BarFactor + static_cast<double>(group)) * _slot);
    }

    void DrawBar(float left, float width, float height) const
    {
        constexpr float NarrowestOutlined = 4;
        _session.FillRectangle(left, _base, std::max(width, 1.0f), -height, Colors::LightGreen);
        // A narrow bar would be all outline, so it only gets a cap.
        if (width >= NarrowestOutlined)
            _session.DrawRectangle(left, _base, width, -height, Colors::SlateGray);
        else
            _session.FillRectangle(left, _base - height - 1, std::max(width, 1.0f), 2, Colors::SlateGray);
    }

    CanvasDrawingSession& _session;
    Size _size;
    double _slot;      ///< the width of a group and a gap
    double _scale = 0; ///< DIPs per unit of value
    float _base = 0;   ///< the y of the value 0
};

} // namespace

void BarChartViewModel::set_canvas(const std::shared_ptr<CanvasControl>& value)
{
    _canvas = value;
    Invalidate();
}

void BarChartViewModel::Invalidate()
{
    if (const auto control = canvas())
        control->Invalidate();
}

void BarChartViewModel::DrawChart(CanvasDrawingSession& session, Size size, std::vector<std::string> textLines,
                                  const ValueLists& groups, double maxValue)
{
    _maxValue = maxValue;
    _textLines = std::move(textLines);
    const float lineDistance = std::ceil(CanvasTextLayout(session, "ND", _textFormat).LineHeight());
    float top = 0;
    for (const std::string& line : _textLines) {
        session.DrawText(CanvasTextLayout::Shorten(line, {TextSize}, size.Width), 0, top, Colors::DimGray, {TextSize});
        top += lineDistance;
    }

    const BarPainter painter(session, size, top, groups, maxValue);
    const CanvasTextLayout mark(session, NotDetected, {MarkSize});
    bool hasStubs = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (HasValues(groups[i])) {
            painter.DrawGroup(i, groups[i]);
        } else {
            _textFormat.FontSize = MarkSize;
            hasStubs |= !painter.DrawMark(i, mark);
        }
    }
    // One mark, as the key to the stubs.
    if (hasStubs)
        session.DrawTextLayout(mark, size.Width - mark.Width() - 1, top - mark.LineHeight(), Colors::Red);
}

} // namespace Kelvor::ViewModels
