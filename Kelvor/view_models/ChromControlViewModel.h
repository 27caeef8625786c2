#pragma once

#include "Kelvor/view_models/CanvasConrtolViewModelsSource.h"
#include "Kelvor/view_models/CanvasControlViewModel.h"
#include "Kelvor/view_models/IncrementalLoadingCollection.h"
#include "KelvorLibraryUWP/analysis/ItemTypes.h"
#include "platform/ui/DataTemplate.h"

#include <unordered_map>

namespace Platform {
class Panel;
class ScrollViewer;
} // namespace Platform

namespace Kelvor {
class Analyzer2;
}

namespace Kelvor::ViewModels {

/// The chromatogram grid: one panel for each data file of `targetKelvor`. It hands the panels the settings that they
/// share, keeps their integration windows in step, and passes on their requests.
class ChromControlViewModel : public Platform::DependencyObject {
public:
    using PanelMap = Platform::OrderedMap<std::shared_ptr<DataFile>, std::shared_ptr<CanvasControlViewModel>>;
    using PanelCollection =
        IncrementalLoadingCollection<CanvasConrtolViewModelsSource, std::shared_ptr<CanvasControlViewModel>>;

    explicit ChromControlViewModel(std::shared_ptr<Analyzer2> analyzer);

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }
    void set_Analyzer(std::shared_ptr<Analyzer2> value) { _analyzer = std::move(value); }

    // The panels, in the grid's order. Neither property takes null (`ArgumentNullError`).

    static const Platform::DependencyProperty<std::shared_ptr<PanelMap>> canvasControlViewModelsProperty;
    std::shared_ptr<PanelMap> canvasControlViewModels() const { return GetValue(canvasControlViewModelsProperty); }
    void set_canvasControlViewModels(std::shared_ptr<PanelMap> value);

    static const Platform::DependencyProperty<std::shared_ptr<PanelCollection>> incrementalCanvasViewModelsProperty;
    std::shared_ptr<PanelCollection> incrementalCanvasViewModels() const;
    void set_incrementalCanvasViewModels(std::shared_ptr<PanelCollection> value);

    // What to show. These three reach the panels with the next `Invalidate`.

    /// Null until it is first set. An empty map takes all panels away.
    const std::shared_ptr<const TracesPerFile>& targetKelvor() const { return _targetKelvor; }
    void set_targetKelvor(std::shared_ptr<const TracesPerFile> value);
    void set_targetKelvor(TracesPerFile value);

    const std::string& targetName() const { return _targetName; }
    void set_targetName(std::string value);
    bool IsDeisotoped() const { return _isDeisotoped; }
    void set_IsDeisotoped(bool value) { _isDeisotoped = value; }

    // Settings that reach the panels at once

    /// The owner changes these two in place, and then calls `Invalidate`.
    const std::shared_ptr<TimeWindow>& displayTimeWindow() const { return _displayTimeWindow; }
    void set_displayTimeWindow(std::shared_ptr<TimeWindow> value);
    const std::shared_ptr<IntensityRange>& displayIntensityRange() const { return _displayIntensityRange; }
    void set_displayIntensityRange(std::shared_ptr<IntensityRange> value);

    bool useCommonDisplayIntensityRange() const { return _useCommonDisplayIntensityRange; }
    void set_useCommonDisplayIntensityRange(bool value);
    std::optional<bool> IsInZoomMode() const { return _isInZoomMode; }
    void set_IsInZoomMode(std::optional<bool> value);
    Platform::Size canvasControlSize() const { return _canvasControlSize; }
    void set_canvasControlSize(Platform::Size value);

    /// Always the same object. A drag in any panel moves it, and all panels follow it.
    const std::shared_ptr<TimeWindow>& integrationTimeWindow() const { return _integrationTimeWindow; }

    // The control

    std::shared_ptr<Platform::GridView> mainGridView() const { return _mainGridView.lock(); }
    void set_mainGridView(const std::shared_ptr<Platform::GridView>& value);

    /// The control's; null without a control.
    std::shared_ptr<Platform::ScrollViewer> scrollViewer() const;

    /// Builds the canvas of a panel that is being shown, or releases that of one whose container is recycled.
    void mainGridView_ContainerContentChanging(Platform::UIElement& sender,
                                               Platform::ContainerContentChangingEventArgs& args);
    void mainGridView_ScrollViewerViewChanged();

    /// Brings each panel's `IsVisible` up to date. True if one changed, or if any panel is not realized.
    bool UpdateCanvasControlVisibilities();

    // Operations

    /// Brings the panels in line with `targetKelvor` and repaints them. Those that stay keep their place, and new ones
    /// go to the end.
    void Invalidate();

    void UpdateCanvasControlViewModels();
    void UpdateIntegrationTimeWindowOfCanvasControlViewModels();
    void UpdateDisplayIntensityRangeOfCanvasControlViewModels();
    void UpdateUseCommonDisplayIntensityRangeOfCanvasControlViewModels();
    void UpdateIsInZoomModeOfCanvasControlViewModels();
    void UpdateCanvasControlSize();
    void LockDisplayIntensityRangeOfCanvasControlViewModels();
    void UnLockDisplayIntensityRangeOfCanvasControlViewModels();

    /// Puts one picture of all panels on the clipboard, arranged as `PanelSheet` says. The task holds false if there
    /// are no panels, and the error if the copy fails.
    Platform::Task<bool> CopyChromatogramsToClipBoard(float dpi);

    Platform::PropertyChangedEvent PropertyChanged;
    Platform::Event<ChromControlViewModel&> IntegrationStartTimeSet; ///< never raised
    Platform::Event<ChromControlViewModel&> IntegrationEndTimeSet;   ///< a drag has ended
    Platform::Event<ChromControlViewModel&, const std::shared_ptr<DataFile>&> FileCloseRequested;
    Platform::Event<ChromControlViewModel&, const std::shared_ptr<DataFile>&> DetectFeaturesRequested;

private:
    template <class Action>
    void ForEachPanel(Action action) const;

    void AddPanel(const std::shared_ptr<DataFile>& dataFile);
    void RemovePanel(const std::shared_ptr<DataFile>& dataFile);
    void ListenTo(CanvasControlViewModel& panel);
    void FollowPanelWindow(const TimeWindow& window, std::string_view bound);
    void BuildCanvas(CanvasControlViewModel& panel, Platform::Panel& root);
    Platform::CanvasRenderTarget DrawAllPanels(float dpi) const;

    std::shared_ptr<Analyzer2> _analyzer;
    std::shared_ptr<const TracesPerFile> _targetKelvor;
    std::string _targetName;
    bool _isDeisotoped = false;
    std::shared_ptr<TimeWindow> _displayTimeWindow;
    std::shared_ptr<IntensityRange> _displayIntensityRange;
    bool _useCommonDisplayIntensityRange = false;
    std::optional<bool> _isInZoomMode = false;
    Platform::Size _canvasControlSize{400, 300};
    const std::shared_ptr<TimeWindow> _integrationTimeWindow = std::make_shared<TimeWindow>();
    bool _isUpdatingPanelWindows = false;
    std::weak_ptr<Platform::GridView> _mainGridView;

    Platform::Lifetime _lifetime;
    std::unordered_map<const CanvasControlViewModel*, Platform::Subscriptions> _panelEvents;
    Platform::Subscription _integrationWindowChanged;
};

} // namespace Kelvor::ViewModels
