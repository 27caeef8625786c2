#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"
#include "KelvorLibraryUWP/rendering/ChromGeometry.h"
#include "platform/ui/CanvasControl.h"

namespace Platform {
class GridView;
}

namespace Kelvor::ViewModels {

/// One panel of the chromatogram grid: the chromatograms of one data file. It draws them, turns a drag into an
/// integration window, and offers the context menu and the choice of sample type.
class CanvasControlViewModel : public Platform::DependencyObject,
                               public std::enable_shared_from_this<CanvasControlViewModel> {
public:
    template <class T>
    using Property = Platform::DependencyProperty<T>;

    CanvasControlViewModel(int id, std::string name);

    int ID() const { return _id; }
    void set_ID(int value) { _id = value; }
    const std::string& Name() const { return _name; }
    void set_Name(std::string value) { _name = std::move(value); }

    // What is shown

    static const Property<std::shared_ptr<Kelvor::DataFile>> dataFileProperty;
    std::shared_ptr<Kelvor::DataFile> DataFile() const { return GetValue(dataFileProperty); }
    void set_DataFile(std::shared_ptr<Kelvor::DataFile> value) { SetValue(dataFileProperty, std::move(value)); }

    static const Property<int> FileIndexProperty;
    int FileIndex() const { return GetValue(FileIndexProperty); }
    void set_FileIndex(int value) { SetValue(FileIndexProperty, value); }

    static const Property<std::string> targetNameProperty;
    std::string targetName() const { return GetValue(targetNameProperty); }
    void set_targetName(std::string value) { SetValue(targetNameProperty, std::move(value)); }

    const TraceList& kelvor() const { return _kelvor; }
    void set_kelvor(TraceList value);

    bool IsDeisotoped() const { return _isDeisotoped; }
    void set_IsDeisotoped(bool value) { _isDeisotoped = value; }

    /// The panel's own window, which a drag writes.
    static const Property<std::shared_ptr<TimeWindow>> integrationTimeWindowProperty;
    std::shared_ptr<TimeWindow> integrationTimeWindow() const { return GetValue(integrationTimeWindowProperty); }
    void set_integrationTimeWindow(std::shared_ptr<TimeWindow> value);

    // The axes. The two display objects are shared by all panels, and read at each draw.

    static const Property<std::shared_ptr<TimeWindow>> displayTimeWindowProperty;
    std::shared_ptr<TimeWindow> displayTimeWindow() const { return GetValue(displayTimeWindowProperty); }
    void set_displayTimeWindow(std::shared_ptr<TimeWindow> value);

    static const Property<std::shared_ptr<IntensityRange>> DisplayIntensityRangeProperty;
    std::shared_ptr<IntensityRange> DisplayIntensityRange() const { return GetValue(DisplayIntensityRangeProperty); }
    void set_DisplayIntensityRange(std::shared_ptr<IntensityRange> value);

    /// Otherwise the panel scales to its own chromatograms.
    bool useCommonDisplayIntensityRange() const { return _useCommonDisplayIntensityRange; }
    void set_useCommonDisplayIntensityRange(bool value);

    /// Scales to the highest point within the integration window, not of the whole chromatograms.
    std::optional<bool> IsInZoomMode() const { return _isInZoomMode; }
    void set_IsInZoomMode(std::optional<bool> value);

    /// Holds the intensity axis still, for the length of a drag.
    bool IsDisplayIntensityRangeLocked() const { return _isDisplayIntensityRangeLocked; }
    void set_IsDisplayIntensityRangeLocked(bool value) { _isDisplayIntensityRangeLocked = value; }

    // The canvas, which the panel has only while its grid item is realized

    const std::shared_ptr<Platform::CanvasControl>& canvasControl() const { return _canvasControl; }

    /// Attaches the panel's handlers to the canvas. A drag on the previous canvas ends.
    void set_canvasControl(std::shared_ptr<Platform::CanvasControl> canvas);

    std::shared_ptr<Platform::GridView> chromGridView() const { return _chromGridView.lock(); }
    void set_chromGridView(const std::shared_ptr<Platform::GridView>& value) { _chromGridView = value; }

    double width() const { return _width; }
    void set_width(double value);
    double height() const { return _height; }
    void set_height(double value);

    /// Whether part of the panel lies in the grid's viewport. A panel that does not keeps no layers.
    bool IsVisible() const { return _isVisible; }
    void set_IsVisible(bool value);

    /// Whether a panel `height` DIPs high reaches into the grid's viewport; nothing if its item is not realized.
    std::optional<bool> IsInViewport(double height);

    const KelvorLibraryUWP::ChromGeometry& cg() const { return _cg; }
    bool IsRegionSelectionOngoing() const { return _isRegionSelectionOngoing; }

    void Invalidate();

    /// The panel as it stands now, on white, at the size of its canvas; nothing without one.
    std::optional<Platform::CanvasRenderTarget> GetRenderedTarget(float dpi);

    /// The same at any size, with or without a canvas.
    Platform::CanvasRenderTarget GetRenderedTarget(Platform::Size size, float dpi);

    /// In window coordinates.
    static Platform::Rect GetElementRect(const Platform::UIElement& element);

    // Handlers of the canvas

    void CanvasControl_Draw(Platform::CanvasControl& sender, Platform::CanvasDrawEventArgs& args);
    void CanvasControl_PointerPressed(Platform::UIElement& sender, Platform::PointerRoutedEventArgs& args);
    void CanvasControl_PointerMoved(Platform::UIElement& sender, Platform::PointerRoutedEventArgs& args);
    void CanvasControl_PointerReleased(Platform::UIElement& sender, Platform::PointerRoutedEventArgs& args);

    // These need nothing done: the renderer finds out at each draw what it has to make anew.
    void CanvasControl_CreateResources() {}
    void CanvasControl_Loaded() {}
    void CanvasControl_SizeChanged() {}
    void canvasControl_Unloaded() {}

    // Commands of the context menu

    void Request_CloseFile();
    void Request_DetectFeatures();

    /// A failure goes to `ReportError`.
    void Request_CopyChromatogram(float dpi);

    // Handlers of the item template

    /// Steps the sample type on: standard, QC, blank, unknown.
    void fileInfoTextBlock_Tapped();
    void levelInfoTextBlock_Tapped(Platform::UIElement& sender);

    /// Sets the sample type that the tapped text block names.
    void MenuFlyoutItem_Tapped(Platform::UIElement& sender);

    Platform::PropertyChangedEvent
        PropertyChanged; ///< "width", "height", "useCommonDisplayIntensityRange", "IsInZoomMode"
    Platform::Event<CanvasControlViewModel&> SelectionStarted;
    Platform::Event<CanvasControlViewModel&> SelectionFinished; ///< follows every `SelectionStarted`
    Platform::Event<CanvasControlViewModel&, const std::shared_ptr<Kelvor::DataFile>&> FileCloseRequested;
    Platform::Event<CanvasControlViewModel&, const std::shared_ptr<Kelvor::DataFile>&> DetectFeaturesRequested;

private:
    /// What the curves are drawn from. Arrays and anchors never change in place, so comparing identities is enough.
    struct Curves {
        std::vector<SingleTrace*> traces; ///< only compared
        std::vector<Samples> arrays;
        SharedAnchorMap anchors;
        std::string fileName;
        bool isDeisotoped = false;

        bool operator==(const Curves& other) const;
    };

    /// The range that the panel's own curves need, and the windows that it was measured for in zoom mode.
    struct OwnRange {
        std::optional<std::pair<TimeWindow, TimeWindow>> zoomWindows;
        IntensityRange range;
    };

    void OnIntegrationTimeWindowSet();
    void OnAxisInputChanged();
    void AttachCanvasHandlers();

    Curves PresentCurves() const;
    void UpdateRenderer();
    void UpdateIntensityRange();
    IntensityRange OwnIntensityRange();

    void WriteSelection();
    void EndSelection();
    void ShowContextMenu(Platform::Point position);

    int _id;
    std::string _name;
    TraceList _kelvor;
    bool _isDeisotoped = false;
    bool _useCommonDisplayIntensityRange = false;
    std::optional<bool> _isInZoomMode = false;
    bool _isDisplayIntensityRangeLocked = false;
    double _width = 0, _height = 0;
    bool _isVisible = true;

    KelvorLibraryUWP::ChromGeometry _cg;
    Curves _curves; ///< as handed to the renderer
    std::optional<OwnRange> _ownRange;
    bool _isRedrawAllRequired = false;
    bool _isRangeDrawn = false; ///< A lock holds only a range that the user has seen.

    bool _isRegionSelectionOngoing = false;
    KelvorLibraryUWP::SelectionState _selection{.selectionStartedPosX = -1, .selectionEndPosX = -1};

    std::shared_ptr<Platform::CanvasControl> _canvasControl;
    std::weak_ptr<Platform::GridView> _chromGridView;
    std::weak_ptr<Platform::UIElement> _currentFlyoutOwner;

    Platform::Lifetime _lifetime;
    Platform::Subscriptions _canvasEvents;
    Platform::Subscription _integrationWindowChanged;
};

} // namespace Kelvor::ViewModels
