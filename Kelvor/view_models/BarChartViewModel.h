#pragma once

#include "platform/ui/CanvasControl.h"

#include <string>
#include <vector>

namespace Kelvor {
class Analyzer2;
}

namespace Kelvor::ViewModels {

/// What the two bar graphs share: a canvas with a few lines of text at its top, and groups of bars below.
class BarChartViewModel : public Platform::DependencyObject {
public:
    /// One list for each group of bars. A value that is not finite, such as NaN, stands for an absent one.
    using ValueLists = std::vector<std::vector<double>>;

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }
    void set_Analyzer(std::shared_ptr<Analyzer2> value) { _analyzer = std::move(value); }

    /// The view's, which keeps owning it; null until the view hands it over.
    std::shared_ptr<Platform::CanvasControl> canvas() const { return _canvas.lock(); }
    void set_canvas(const std::shared_ptr<Platform::CanvasControl>& value);

    /// The maximum of the scale, as last drawn.
    double maxValue() const { return _maxValue; }

    /// The name and the statistics, as last drawn.
    const std::vector<std::string>& TextLines() const { return _textLines; }

    void Invalidate();

protected:
    explicit BarChartViewModel(std::shared_ptr<Analyzer2> analyzer) : _analyzer(std::move(analyzer)) {}

    void OnNameSet() { Invalidate(); }

    /// A group without any value is marked "N.D.".
    void DrawChart(Platform::CanvasDrawingSession& session, Platform::Size size, std::vector<std::string> textLines,
                   const ValueLists& groups, double maxValue);

private:
    std::shared_ptr<Analyzer2> _analyzer;
    std::weak_ptr<Platform::CanvasControl> _canvas;
    Platform::CanvasTextFormat _textFormat{14}; ///< sets the distance of the text lines; shrinks with the first "N.D."
    double _maxValue = 0;
    std::vector<std::string> _textLines;
};

} // namespace Kelvor::ViewModels
