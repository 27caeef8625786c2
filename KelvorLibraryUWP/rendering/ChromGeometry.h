#pragma once

#include "KelvorLibraryUWP/model/SingleTrace.h"
#include "KelvorLibraryUWP/model/TimeWindow.h"
#include "KelvorLibraryUWP/rendering/Axis.h"
#include "platform/drawing/CanvasRenderTarget.h"
#include "platform/drawing/Matrix3x2.h"
#include "platform/ui/DependencyObject.h"

#include <optional>

namespace Platform {
class CanvasControl;
class CanvasDrawEventArgs;
class MemoryStream;
} // namespace Platform

namespace KelvorLibraryUWP {

/// Where the parts of a panel lie, in DIPs.
struct PanelLayout {
    float variableFontSize = 0;
    bool drawLabels = true; ///< A narrow panel has no tick labels, no legend and no window text.
    float xLabelTextWidth = 0, xLabelTextHeight = 0, yLabelTextWidth = 0, yLabelTextHeight = 0;
    float titleOffsetFromXAxis = 0, titleOffsetFromYAxis = 0; ///< the room that ticks and labels take beside an axis
    float marginTop = 4, marginRight = 4, marginBottom = 4, marginLeft = 4;
    float frameWidth = 0, frameHeight = 0;
    float originX = 0, originY = 0; ///< where the axes meet
    float plotAreaWidth = 0, plotAreaHeight = 0;
};

/// The state of a drag, which a panel may leave with its renderer. It has no effect on the drawing.
struct SelectionState {
    double pointerX = 0, pointerY = 0;
    double selectionStartedPosX = 0, selectionStartedPosY = 0, selectionEndPosX = 0, selectionEndPosY = 0;
    double DragStartedTime = 0, DragEndTime = 0;
};

/// Draws one panel: the chromatograms of one data file on their axes, with the integration window as a shaded zone.
///
/// Axes and curves are kept in two off-screen layers, so that a drag only has to draw the zone and the information
/// line anew. The renderer notices a new size, resolution or display range; of any other change that shows in the
/// layers it must be told with `redrawAll`.
class ChromGeometry : public Platform::DependencyObject {
public:
    using Session = Platform::CanvasDrawingSession;

    static constexpr Platform::Color AxisColor = Platform::Colors::Black;
    static constexpr Platform::Color AxisLabelColor = Platform::Colors::DimGray;
    static constexpr Platform::Color OriginalChartColor{200, 255, 40, 0};
    static constexpr Platform::Color DeisotopedChartColor{255, 0, 65, 255};
    static constexpr Platform::Color IntegrationRangeColor{255, 248, 248, 248};
    static constexpr Platform::Color IntegrationBorderColor{255, 230, 230, 230};
    static constexpr Platform::Color AnchorPointColor{255, 200, 100, 200};

    // What to draw

    /// With none, the panel says "No Data" under `FileName`.
    const Kelvor::TraceList& Kelvor() const { return _kelvor; }
    void set_Kelvor(Kelvor::TraceList value) { _kelvor = std::move(value); }
    const std::string& FileName() const { return _fileName; }
    void set_FileName(std::string value) { _fileName = std::move(value); }

    const std::optional<Kelvor::TimeWindow>& IntegrationTimeWindow() const { return _integrationTimeWindow; }
    void set_IntegrationTimeWindow(const std::optional<Kelvor::TimeWindow>& value) { _integrationTimeWindow = value; }
    const Kelvor::TimeWindow& DisplayTimeWindow() const { return _displayTimeWindow; }
    void set_DisplayTimeWindow(const Kelvor::TimeWindow& value) { _displayTimeWindow = value; }
    const Kelvor::IntensityRange& DisplayIntensityRange() const { return _displayIntensityRange; }
    void set_DisplayIntensityRange(const Kelvor::IntensityRange& value) { _displayIntensityRange = value; }

    /// The times, in minutes, that get a dotted line.
    const std::vector<double>& AnchorPoints() const { return _anchorPoints; }
    void set_AnchorPoints(std::vector<double> value) { _anchorPoints = std::move(value); }

    /// While false, `Draw` does nothing.
    bool IsVisible() const { return _isVisible; }
    void set_IsVisible(bool value) { _isVisible = value; }
    bool OriginalChart_IsVisible() const { return _isOriginalChartVisible; }
    void set_OriginalChart_IsVisible(bool value) { _isOriginalChartVisible = value; }
    bool DeisotopedChart_IsVisible() const { return _isDeisotopedChartVisible; }
    void set_DeisotopedChart_IsVisible(bool value) { _isDeisotopedChartVisible = value; }

    // Kept for the panel, and not drawn

    static const Platform::DependencyProperty<int> FileIndexProperty;
    int FileIndex() const { return GetValue(FileIndexProperty); }
    void set_FileIndex(int value) { SetValue(FileIndexProperty, value); }
    const std::string& TargetName() const { return _targetName; }
    void set_TargetName(std::string value) { _targetName = std::move(value); }
    bool IsDeisotoped() const { return _isDeisotoped; }
    void set_IsDeisotoped(bool value) { _isDeisotoped = value; }
    SelectionState& Selection() { return _selection; }

    // Drawing

    /// For the control's `Draw` event.
    void Draw(Platform::CanvasControl& control, Platform::CanvasDrawEventArgs& args, bool redrawAll);

    /// The panel on white, laid out as on a screen.
    Platform::CanvasRenderTarget GetRenderedTarget(Platform::Size size, float dpi);
    Platform::CanvasRenderTarget GetRenderedTarget(const Platform::CanvasControl& control, float dpi);

    /// That picture as a BMP file.
    Platform::Task<std::shared_ptr<Platform::MemoryStream>> DrawBitmap(const Platform::CanvasControl& control,
                                                                       float dpi);

    /// Gives back the layers' memory; the next draw makes them anew.
    void ReleaseLayers() { _layers.reset(); }
    bool HasLayers() const { return _layers.has_value(); }

    /// As last drawn.
    const PanelLayout& Layout() const { return _layout; }

    /// The time under a position of the panel as last drawn. A position left of the panel comes back unchanged.
    double pointerToTime(double X) const;

    // The steps of a draw, in order. The first two tell whether the layers have to be redrawn.

    bool InitOffScreen(const Platform::ICanvasResourceCreator& control, float width, float height);
    bool InitDrawingRanges();
    void Measure(Session& session, float width);
    void DrawFrame(Session& session, float width, float height);
    void DrawIntegrationZone(Session& session) const;
    void DrawChromatograms(Session& session) const;
    void DrawInfoLine(Session& session) const;

    /// Puts two strokes in place of the frame layer, as a test pattern. Without layers it does nothing.
    void DrawOffGeometry();

    static Platform::Matrix3x2 CreateMagnificationMatrix(float fx, float fy);
    static Platform::Matrix3x2 CreateOffsetMatrix(float ox, float oy);
    static Platform::Matrix3x2 CreateRotationMatrix(float degrees);
    static Platform::Matrix3x2 CreateRotateAtPositionMatrix(float cx, float cy, float degrees);

    /// About the point (`cx` / 2, `cy` / 2).
    static Platform::Matrix3x2 CreateMagnifyAtPositionMatrix(float cx, float cy, float factor);

private:
    static constexpr float MinFontSize = 10;
    static constexpr float MaxFontSize = 16;
    static constexpr float TextTop = 4;
    /// Where the panel's view ends the sample's type, which it sets at the right of the legend's line.
    static constexpr float SampleTypeBottom = 47;

    struct Layers {
        Platform::CanvasRenderTarget frame, chromatograms;
    };

    float XOf(double time) const;
    float YOf(double intensity) const;
    bool IsInsidePlot(float x) const;
    float TextLeft() const;
    float TextRoom() const;
    float LineHeight(Session& session) const;
    Platform::CanvasTextFormat TextFormat() const { return {_layout.variableFontSize}; }

    void DrawTimeAxis(Session& session, float width) const;
    void DrawIntensityAxis(Session& session) const;
    void DrawCurve(Session& session, const Kelvor::Samples& time, const Kelvor::Samples& intensity,
                   Platform::Color color) const;
    void DrawAnchors(Session& session) const;
    void DrawLegend(Session& session) const;
    void DrawNoData(Session& session) const;
    Platform::CanvasTextLayout FitLine(Session& session, const std::string& name, const std::string& rest) const;

    Kelvor::TraceList _kelvor;
    std::string _fileName;
    std::string _targetName;
    std::optional<Kelvor::TimeWindow> _integrationTimeWindow = Kelvor::TimeWindow();
    Kelvor::TimeWindow _displayTimeWindow;
    Kelvor::IntensityRange _displayIntensityRange;
    std::vector<double> _anchorPoints;
    bool _isDeisotoped = false;
    bool _isVisible = true;
    bool _isOriginalChartVisible = true;
    bool _isDeisotopedChartVisible = true;
    SelectionState _selection;

    Axis _timeAxis = Axis::ForTime(0, 0);
    Axis _intensityAxis = Axis::ForIntensity(0, 0);
    PanelLayout _layout;
    std::optional<Layers> _layers; ///< drawn for the two axes and the layout
    std::optional<Platform::CanvasGeometry> _offGeometry;
};

} // namespace KelvorLibraryUWP
