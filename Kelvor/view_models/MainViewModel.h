/*
 * Declares the hub with three kinds of state: bindable properties, plain members with setters, and
 * the item on show. A bindable property is a static key with a getter and a setter that go through
 * GetValue and SetValue, and many keys have a handler behind them. The plain setters for the
 * analysis, the channel and the areas reject null and raise PropertyChanged when the pointer is
 * new. The class hears that event itself, so an assignment from outside refreshes the panes
 * without a further call. The analysis can be lent to a pool thread; the freeze token and the list
 * of waiting actions belong to that.
 */
#pragma once

#include "Kelvor/view_models/BarGraphControlViewModel.h"
#include "Kelvor/view_models/ChannelListControlViewModel.h"
#include "Kelvor/view_models/ChromControlViewModel.h"
#include "Kelvor/view_models/DetailedDataFilesListViewModel.h"
#include "Kelvor/view_models/GroupedBarGraphControlViewModel.h"
#include "Kelvor/view_models/PageLayoutViewModel.h"
#include "Kelvor/view_models/TargetEditControlViewModel.h"
#include "Kelvor/view_models/TargetInfoControlViewModel.h"
#include "Kelvor/view_models/TargetListControlViewModel.h"
#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/Window.h"

namespace Platform {
class StorageFile;
}

namespace Kelvor::ViewModels {

/// The hub of the application. It owns the analysis and the view models of all panes, carries out the commands, and
/// keeps what the panes show in step with the analysis.
///
/// One item at a time is shown: the selected channel, or a target chosen since. The panels' zone is its window, the
/// bars are its areas, and a drag moves its window.
class MainViewModel : public PageLayoutViewModel {
public:
    using Item = std::shared_ptr<IntegrationTarget>;
    using AreaLists = Platform::ObservableList<AreaList>;

    // Leaves a placeholder channel selected and shown, so both can be read without a null test
    // from then on.
    MainViewModel();
    ~MainViewModel() override;

    /// " 1.0.0.0 (build 0.0)"
    std::string VersionString() const;

    // The analysis. The three collections are its own.

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }
    // Also takes over the data files and the display window of the new analysis, through the
    // change it raises.
    void set_Analyzer(std::shared_ptr<Analyzer2> value);

    const std::shared_ptr<ItemSet>& channels() const { return _analyzer->Channels(); }
    const std::shared_ptr<ObservableItemList>& targets() const { return _analyzer->Targets(); }

    static const Property<std::shared_ptr<DataFileList>> dataFilesProperty;
    std::shared_ptr<DataFileList> dataFiles() const { return GetValue(dataFilesProperty); }
    // Raises `dataFiles`, which renews the file subscriptions and refills the panes unless the
    // list is empty.
    void set_dataFiles(std::shared_ptr<DataFileList> value) { SetValue(dataFilesProperty, std::move(value)); }

    // A count kept from the last UpdateNumberOfPanels, not read from the analysis; three data
    // files give 3.
    int numberOfPanels() const { return _numberOfPanels; }

    // The panes

    static const Property<std::shared_ptr<ChromControlViewModel>> chromControlViewModelProperty;
    std::shared_ptr<ChromControlViewModel> chromControlViewModel() const
    {
        return GetValue(chromControlViewModelProperty);
    }
    // Wires up the new grid: its requests to close a file or detect features come here, and so do
    // the bounds of its window. Null is accepted and wires nothing.
    void set_chromControlViewModel(std::shared_ptr<ChromControlViewModel> value)
    {
        SetValue(chromControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<TargetEditControlViewModel>> targetEditControlViewModelProperty;
    std::shared_ptr<TargetEditControlViewModel> targetEditControlViewModel() const
    {
        return GetValue(targetEditControlViewModelProperty);
    }
    void set_targetEditControlViewModel(std::shared_ptr<TargetEditControlViewModel> value)
    {
        SetValue(targetEditControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<ChannelListControlViewModel>> channelListControlViewModelProperty;
    std::shared_ptr<ChannelListControlViewModel> channelListControlViewModel() const
    {
        return GetValue(channelListControlViewModelProperty);
    }
    // The list's selection becomes the selected channel, and its anchor request runs Anchor.
    void set_channelListControlViewModel(std::shared_ptr<ChannelListControlViewModel> value)
    {
        SetValue(channelListControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<TargetListControlViewModel>> targetListControlViewModelProperty;
    std::shared_ptr<TargetListControlViewModel> targetListControlViewModel() const
    {
        return GetValue(targetListControlViewModelProperty);
    }
    // The list's selection is recorded as the selected target but not shown.
    void set_targetListControlViewModel(std::shared_ptr<TargetListControlViewModel> value)
    {
        SetValue(targetListControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<TargetInfoControlViewModel>> targetInfoControlViewModelProperty;
    std::shared_ptr<TargetInfoControlViewModel> targetInfoControlViewModel() const
    {
        return GetValue(targetInfoControlViewModelProperty);
    }
    // The rows' requests to add or remove targets are carried out here, and TargetEmpty brings the
    // channel back.
    void set_targetInfoControlViewModel(std::shared_ptr<TargetInfoControlViewModel> value)
    {
        SetValue(targetInfoControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<BarGraphControlViewModel>> barGraphControlViewModelProperty;
    std::shared_ptr<BarGraphControlViewModel> barGraphControlViewModel() const
    {
        return GetValue(barGraphControlViewModelProperty);
    }
    void set_barGraphControlViewModel(std::shared_ptr<BarGraphControlViewModel> value)
    {
        SetValue(barGraphControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<GroupedBarGraphControlViewModel>> groupedBarGraphControlViewModelProperty;
    std::shared_ptr<GroupedBarGraphControlViewModel> groupedBarGraphControlViewModel() const
    {
        return GetValue(groupedBarGraphControlViewModelProperty);
    }
    void set_groupedBarGraphControlViewModel(std::shared_ptr<GroupedBarGraphControlViewModel> value)
    {
        SetValue(groupedBarGraphControlViewModelProperty, std::move(value));
    }

    static const Property<std::shared_ptr<DetailedDataFilesListViewModel>> detailedDataFilesListViewModelProperty;
    std::shared_ptr<DetailedDataFilesListViewModel> detailedDataFilesListViewModel() const
    {
        return GetValue(detailedDataFilesListViewModelProperty);
    }
    void set_detailedDataFilesListViewModel(std::shared_ptr<DetailedDataFilesListViewModel> value)
    {
        SetValue(detailedDataFilesListViewModelProperty, std::move(value));
    }

    // Selection

    /// A placeholder while there is none. Null is an `ArgumentNullError`.
    const Item& selectedChannel() const { return _selectedChannel; }
    // Shows the channel and reloads the target rows. The channel already selected raises no
    // change, so setting it again does nothing.
    void set_selectedChannel(Item value);

    /// May be null. Setting it only records it.
    const Item& selectedTarget() const { return _selectedTarget; }
    // Raises nothing, so RefreshTarget does not run; the row property below is the way to show a
    // target.
    void set_selectedTarget(Item value) { _selectedTarget = std::move(value); }

    /// The selected target row. Setting it shows that target, or the channel again.
    static const Property<Item> selectedTarget_TargetInfoControlViewProperty;
    Item selectedTarget_TargetInfoControlView() const { return GetValue(selectedTarget_TargetInfoControlViewProperty); }
    // The handler copies the value into `_selectedTarget` and raises `selectedTarget`; null is
    // allowed and leads back to the channel.
    void set_selectedTarget_TargetInfoControlView(Item value)
    {
        SetValue(selectedTarget_TargetInfoControlViewProperty, std::move(value));
    }

    /// The kind of the item shown.
    IntegrationTargetType typeOfLastSelectedItem() const { return _typeOfLastSelectedItem; }

    /// The records of the item shown: a list for each data file.
    const std::shared_ptr<AreaLists>& areasOfSelectedTarget() const { return _areasOfSelectedTarget; }
    // Null is an `ArgumentNullError`. A new list refills both bar graphs; changing the present
    // list in place raises nothing here.
    void set_areasOfSelectedTarget(std::shared_ptr<AreaLists> value);

    /// Mirrors the window of the item shown, in both directions.
    static const Property<std::shared_ptr<TimeWindow>> integrationTimeWindowProperty;
    std::shared_ptr<TimeWindow> integrationTimeWindow() const { return GetValue(integrationTimeWindowProperty); }
    // Subscribes to the window, so that moving either bound moves the shown item's window and
    // gathers the areas anew.
    void set_integrationTimeWindow(std::shared_ptr<TimeWindow> value)
    {
        SetValue(integrationTimeWindowProperty, std::move(value));
    }

    static const Property<std::shared_ptr<TimeWindow>> displayTimeWindowProperty;
    std::shared_ptr<TimeWindow> displayTimeWindow() const { return GetValue(displayTimeWindowProperty); }
    void set_displayTimeWindow(std::shared_ptr<TimeWindow> value)
    {
        SetValue(displayTimeWindowProperty, std::move(value));
    }

    // Switches

    /// These two are always each other's opposite.
    static const Property<std::optional<bool>> IsChannelListControlViewActiveProperty;
    std::optional<bool> IsChannelListControlViewActive() const
    {
        return GetValue(IsChannelListControlViewActiveProperty);
    }
    // Also switches the analysis between channel and target mode. Empty counts as false.
    void set_IsChannelListControlViewActive(std::optional<bool> value)
    {
        SetValue(IsChannelListControlViewActiveProperty, value);
    }

    static const Property<std::optional<bool>> IsTargetListControlViewActiveProperty;
    std::optional<bool> IsTargetListControlViewActive() const
    {
        return GetValue(IsTargetListControlViewActiveProperty);
    }
    void set_IsTargetListControlViewActive(std::optional<bool> value)
    {
        SetValue(IsTargetListControlViewActiveProperty, value);
    }

    static const Property<std::optional<bool>> IsDeisotopedProperty;
    std::optional<bool> IsDeisotoped() const { return GetValue(IsDeisotopedProperty); }
    void set_IsDeisotoped(std::optional<bool> value) { SetValue(IsDeisotopedProperty, value); }

    static const Property<std::optional<bool>> IsInZoomModeProperty;
    std::optional<bool> IsInZoomMode() const { return GetValue(IsInZoomModeProperty); }
    void set_IsInZoomMode(std::optional<bool> value) { SetValue(IsInZoomModeProperty, value); }

    static const Property<std::optional<bool>> useCommonIntensityRangeProperty;
    std::optional<bool> useCommonIntensityRange() const { return GetValue(useCommonIntensityRangeProperty); }
    void set_useCommonIntensityRange(std::optional<bool> value) { SetValue(useCommonIntensityRangeProperty, value); }

    static const Property<double> chromPanelWidthProperty;
    double chromPanelWidth() const { return GetValue(chromPanelWidthProperty); }
    void set_chromPanelWidth(double value) { SetValue(chromPanelWidthProperty, value); }

    /// Grouping tags, separated by blanks.
    static const Property<std::string> groupByStringProperty;
    std::string groupByString() const { return GetValue(groupByStringProperty); }
    // Surplus blanks are dropped: "a  b" gives the two tags a and b.
    void set_groupByString(std::string value) { SetValue(groupByStringProperty, std::move(value)); }

    // File commands. Each returns as soon as its picker is up, and tells of a failure in a dialog.

    /// Adds all picked files, in picking order, or none of them.
    void OpenFile();
    void LoadLibrary();
    void LoadTargetDefinitionsFile();
    void ExportTargetDefinitionsToFile();

    // Analysis commands

    void DeisotopingForAllTargets();
    void RemoveDeisotopingResultsForAllTargets();
    void GenerateAveragedChromsAndAddAsDataFile();
    void FindFeaturesAndAddTargetsForDataFile(const std::shared_ptr<DataFile>& datafile);
    void AddTargetsAboveIntensityThreshold();
    void Anchor();

    // Clipboard commands

    void ResultsToClipBoard();
    void ResultsForTargetsToClipBoard();
    void ConfirmationMRMTransitionsToClipBoard();
    void CopyChromatogramToClipBoard();

    // Each of these hands one pane, or the analysis, the present state.

    void UpdateChromControlViewModel();
    void UpdateTargetEditControlViewModel();
    void UpdateChannelListControlViewModel();
    void UpdateTargetListControlViewModel();
    // Draws from the areas gathered last, so UpdateAreasOfSelectedTarget has to run before it when
    // the item has changed.
    void UpdateBarGraphControlViewModel();
    void UpdateGroupedBarGraphControlViewModel();
    // Stores a fresh list each time, which raises the change that redraws both bar graphs.
    void UpdateAreasOfSelectedTarget();
    void UpdateNumberOfPanels();
    // Works against the direction of the others: it carries the shared window into the shown item.
    void UpdateAnalyzer();

    // The constructor subscribes the class to its own event, so a raise refreshes the panes as
    // well as telling listeners outside.
    Platform::PropertyChangedEvent PropertyChanged;

private:
    // MainViewModel.cpp: wiring and switches
    void MainViewModel_PropertyChanged(std::string_view name);
    void OnChromControlViewModelSet();
    void OnChannelListControlViewSet();
    void OnTargetListControlViewSet();
    void OnTargetInfoControlViewModelSet();
    void OnIsChannelListControlViewActiveChanged();
    void OnIsTargetListControlViewActiveChanged();
    void OnChromPanelWidthChanged();
    void OnDataFilesSet() { PropertyChanged.Raise("dataFiles"); }
    void OnDisplayTimeWindowSet() { PropertyChanged.Raise("displayTimeWindow"); }
    void OnIntegrationTimeWindowSet();
    void OnUseCommonIntensityRangeChanged();
    void OnIsInZoomChanged();
    void OnGroupByStringChanged();
    void RefreshDataFiles();

    // MainViewModel.Selection.cpp: the item shown, and its window
    Item NewPlaceholderChannel() const;
    void OnSelectedTarget_TargetInfoControlViewChanged();
    void channelListControlViewModel_PropertyChanged(std::string_view name);
    void targetListControlViewModel_PropertyChanged(std::string_view name);
    void TargetInfoControlViewModel_AddNewTargetsRequested(const NewTargetsEventArg& e);
    void TargetInfoControlViewModel_RemoveTargetRequested(const NewTargetsEventArg& e);
    void TargetInfoControlViewModel_TargetEmpty();
    void IntegrationTimeWindow_PropertyChanged();
    void RefreshChannel();
    void RefreshTarget();
    // Unlike RefreshChannel, leaves the target rows alone, so RefreshTarget can call it in answer
    // to a change in those rows without reloading them.
    void ShowSelectedChannel();
    // The type comes from the caller: it decides, together with the channel switch, which
    // channels' areas are gathered.
    void Show(const Item& item, IntegrationTargetType type);
    void ShowPresentState();
    // True for a target shown while the channel switch is false or empty. A target within a
    // channel uses the selected channel's curves and areas.
    bool ShowsTargetOverAllItsChannels() const;

    // MainViewModel.Commands.cpp
    void OnIsDeisotopedChanged();
    void chromControlViewModel_FileCloseRequested(const std::shared_ptr<DataFile>& datafile);
    void ShowNewDataFiles();
    void ShowNewTargets();
    // The member pointer picks the table, so one routine can serve any parameterless const method
    // that returns text.
    void CopyTable(std::string (Analyzer2::*table)() const);
    static void WithoutDeisotoping(Analyzer2& analyzer, const std::function<void()>& change);
    void FollowDeisotopingOfAnalyzer();

    // MainViewModel.Files.cpp: the file commands, and lending the analysis to a pool thread
    void OpenPickedFiles(const std::vector<Platform::StorageFile>& storageFiles);
    void LoadPickedLibrary(const Platform::StorageFile& storageFile);
    void LoadPickedDefinitions(const Platform::StorageFile& storageFile);
    void SaveDefinitionsAs(const Platform::StorageFile& storageFile);
    // The optional leaves room for a picker closed without a choice; the action takes a file, so
    // it needs one.
    void WhenPicked(const Platform::Task<std::optional<Platform::StorageFile>>& picking,
                    void (MainViewModel::*action)(const Platform::StorageFile&));
    // The exception pointer tells `finish` how the task ended; a null one holds no exception.
    void LendAnalyzer(const std::function<Platform::Task<>()>& start, std::function<void(std::exception_ptr)> finish);
    // Takes the action by value, because it may have to be kept until the analysis is back.
    void WhenAnalyzerIsFree(std::function<void()> action);

    // Shared with the panes, which are built with it. Not null once the constructor has set it, as
    // the setter rejects null.
    std::shared_ptr<Analyzer2> _analyzer;
    int _numberOfPanels = 0;

    // Not null after construction: the constructor puts a placeholder here and the setter rejects
    // null.
    Item _selectedChannel;
    // May be null, and may differ from the item shown, since a choice in the target list is
    // recorded without being shown.
    Item _selectedTarget;
    // Null until the first Show, at the end of the constructor; then the selected channel or a
    // target.
    Item _shownItem;
    IntegrationTargetType _typeOfLastSelectedItem = IntegrationTargetType::NotDefined;
    // Starts as an empty list, so the bar graph can go through it before areas are gathered.
    std::shared_ptr<AreaLists> _areasOfSelectedTarget = std::make_shared<AreaLists>();
    bool _isCopyingWindow = false; ///< between the item's window and ours, which pass through mixed bounds meanwhile

    Platform::Window::FreezeToken _freeze; ///< held while the analysis is lent
    std::vector<std::function<void()>> _waitingForAnalyzer;
    // Does nothing until replaced, so the destructor can call it without a test.
    std::function<void()> _awaitOpening = [] {};

    Platform::Lifetime _lifetime;
    // Declared after the state the handlers use. Members are destroyed in reverse order, so these
    // go before that state does.
    Platform::Subscriptions _subscriptions;
    // Emptied at each Show, so one item is followed at a time.
    Platform::Subscriptions _shownItemSubscriptions;
    // Emptied whenever the list of data files is refreshed, so files that have left are no longer
    // heard.
    Platform::Subscriptions _dataFileSubscriptions;
};

} // namespace Kelvor::ViewModels
