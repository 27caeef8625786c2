/*
 * Builds the hub, connects the panes to it and reacts to its switches. Setting a property runs its
 * handler, if it has one, which subscribes to the new object or passes the switch on; several
 * handlers also raise a change by name. MainViewModel_PropertyChanged hears these names and
 * refreshes what depends on them, so one assignment can run through several stages: a new analysis
 * sets the data files, and those refill the lists and panels. The constructor relies on this chain
 * and has to set things up in order of need. Changes to the zoom mode and the grouping tags wait
 * until the analysis is free.
 */
#include "Kelvor/view_models/MainViewModel.h"

#include "platform/core/Text.h"
#include "platform/ui/Package.h"

namespace Kelvor::ViewModels {

using namespace Platform;
using Self = MainViewModel;

// The arguments are the name, the default and, where something has to follow, a handler. The
// handlers read the new value through the getter, so it is stored by the time they run.
const Self::Property<std::shared_ptr<ChromControlViewModel>>
    Self::chromControlViewModelProperty("chromControlViewModel", nullptr, &Self::OnChromControlViewModelSet);
const Self::Property<std::shared_ptr<TargetEditControlViewModel>>
    Self::targetEditControlViewModelProperty("targetEditControlViewModel");
const Self::Property<std::shared_ptr<ChannelListControlViewModel>>
    Self::channelListControlViewModelProperty("channelListControlViewModel", nullptr,
                                              &Self::OnChannelListControlViewSet);
const Self::Property<std::shared_ptr<TargetListControlViewModel>>
    Self::targetListControlViewModelProperty("targetListControlViewModel", nullptr, &Self::OnTargetListControlViewSet);
const Self::Property<std::shared_ptr<TargetInfoControlViewModel>>
    Self::targetInfoControlViewModelProperty("targetInfoControlViewModel", nullptr,
                                             &Self::OnTargetInfoControlViewModelSet);
const Self::Property<std::shared_ptr<BarGraphControlViewModel>>
    Self::barGraphControlViewModelProperty("barGraphControlViewModel");
const Self::Property<std::shared_ptr<GroupedBarGraphControlViewModel>>
    Self::groupedBarGraphControlViewModelProperty("groupedBarGraphControlViewModel");
const Self::Property<std::shared_ptr<DetailedDataFilesListViewModel>>
    Self::detailedDataFilesListViewModelProperty("detailedDataFilesListViewModel");

const Self::Property<std::shared_ptr<DataFileList>> Self::dataFilesProperty("dataFiles", nullptr,
                                                                            &Self::OnDataFilesSet);
const Self::Property<Self::Item>
    Self::selectedTarget_TargetInfoControlViewProperty("selectedTarget_TargetInfoControlView", nullptr,
                                                       &Self::OnSelectedTarget_TargetInfoControlViewChanged);
const Self::Property<std::shared_ptr<TimeWindow>>
    Self::integrationTimeWindowProperty("integrationTimeWindow", nullptr, &Self::OnIntegrationTimeWindowSet);
const Self::Property<std::shared_ptr<TimeWindow>> Self::displayTimeWindowProperty("displayTimeWindow", nullptr,
                                                                                  &Self::OnDisplayTimeWindowSet);

// The two defaults are opposites already, so the rule that ties the switches holds before either
// handler has run.
const Self::Property<std::optional<bool>>
    Self::IsChannelListControlViewActiveProperty("IsChannelListControlViewActive", true,
                                                 &Self::OnIsChannelListControlViewActiveChanged);
const Self::Property<std::optional<bool>>
    Self::IsTargetListControlViewActiveProperty("IsTargetListControlViewActive", false,
                                                &Self::OnIsTargetListControlViewActiveChanged);
const Self::Property<std::optional<bool>> Self::IsDeisotopedProperty("IsDeisotoped", false,
                                                                     &Self::OnIsDeisotopedChanged);
const Self::Property<std::optional<bool>> Self::IsInZoomModeProperty("IsInZoomMode", false, &Self::OnIsInZoomChanged);
const Self::Property<std::optional<bool>>
    Self::useCommonIntensityRangeProperty("useCommonIntensityRange", false, &Self::OnUseCommonIntensityRangeChanged);
const Self::Property<double> Self::chromPanelWidthProperty("chromPanelWidth", 400, &Self::OnChromPanelWidthChanged);
const Self::Property<std::string> Self::groupByStringProperty("groupByString", "", &Self::OnGroupByStringChanged);

MainViewModel::MainViewModel()
{
    // Comes first, so that the change raised for the analysis on the next line is already heard.
    _subscriptions += PropertyChanged.Subscribe([this](auto name) { MainViewModel_PropertyChanged(name); });
    set_Analyzer(std::make_shared<Analyzer2>());
    // The panes take the analysis as they are built, so it has to exist by now.
    set_chromControlViewModel(std::make_shared<ChromControlViewModel>(_analyzer));
    set_targetEditControlViewModel(std::make_shared<TargetEditControlViewModel>(_analyzer));
    set_channelListControlViewModel(std::make_shared<ChannelListControlViewModel>(_analyzer));
    set_targetListControlViewModel(std::make_shared<TargetListControlViewModel>(_analyzer));
    set_targetInfoControlViewModel(std::make_shared<TargetInfoControlViewModel>(_analyzer));
    set_barGraphControlViewModel(std::make_shared<BarGraphControlViewModel>(_analyzer));
    set_groupedBarGraphControlViewModel(std::make_shared<GroupedBarGraphControlViewModel>(_analyzer));
    set_detailedDataFilesListViewModel(std::make_shared<DetailedDataFilesListViewModel>(_analyzer));
    set_integrationTimeWindow(std::make_shared<TimeWindow>());
    // Comes last: it shows the placeholder at once, which copies its window and writes to the
    // panels, the editor, the rows and the bars.
    set_selectedChannel(NewPlaceholderChannel());
}

MainViewModel::~MainViewModel()
{
    // Runs while all members still exist, so the work waited for can finish against a whole
    // object.
    _awaitOpening();
}

std::string MainViewModel::VersionString() const
{
    const PackageVersion version = Package::Version();
    const std::string release = std::to_string(version.Major) + "." + std::to_string(version.Minor);
    const std::string build = std::to_string(version.Build) + "." + std::to_string(version.Revision);
    return " " + release + "." + build + " (build " + build + ")";
}

void MainViewModel::set_Analyzer(std::shared_ptr<Analyzer2> value)
{
    // With null turned away, the collections can be read from `_analyzer` without a test.
    if (!value)
        throw ArgumentNullError("value");
    if (std::exchange(_analyzer, value) != value)
        PropertyChanged.Raise("Analyzer");
}

// Ignores names it has no entry for, such as `numberOfPanels`. The refreshes raise further names,
// so calls nest: `selectedChannel` shows the channel, new areas are stored for it, and
// `areasOfSelectedTarget` fills the bars before the first call returns.
void MainViewModel::MainViewModel_PropertyChanged(std::string_view name)
{
    if (name == "Analyzer") {
        set_dataFiles(_analyzer->DataFiles());
        set_displayTimeWindow(_analyzer->DisplayTimeWindow());
    } else if (name == "areasOfSelectedTarget") {
        UpdateBarGraphControlViewModel();
        UpdateGroupedBarGraphControlViewModel();
    } else if (name == "dataFiles") {
        RefreshDataFiles();
    } else if (name == "channels") {
        UpdateChannelListControlViewModel();
    } else if (name == "targets") {
        UpdateTargetListControlViewModel();
    } else if (name == "selectedChannel") {
        RefreshChannel();
    } else if (name == "selectedTarget") {
        RefreshTarget();
    }
}

void MainViewModel::RefreshDataFiles()
{
    // Drops the old files' subscriptions even if no new files follow.
    _dataFileSubscriptions.Clear();
    // Keeps the updates below from running without files. The constructor passes through here
    // before there are panes or a shown item, which those updates need.
    if (!dataFiles() || dataFiles()->empty())
        return;
    // A sample's type and level go into the calibration, and through it into the bars.
    for (const auto& dataFile : *dataFiles())
        _dataFileSubscriptions +=
            dataFile->PropertyChanged.Subscribe([this](auto) { UpdateBarGraphControlViewModel(); });
    UpdateNumberOfPanels();
    UpdateBarGraphControlViewModel();
    UpdateGroupedBarGraphControlViewModel();
    UpdateChannelListControlViewModel();
    UpdateTargetListControlViewModel();
    UpdateChromControlViewModel();
}

void MainViewModel::OnChromControlViewModelSet()
{
    const auto grid = chromControlViewModel();
    if (!grid)
        return;
    grid->set_displayTimeWindow(_analyzer->DisplayTimeWindow());
    grid->set_displayIntensityRange(_analyzer->DisplayIntensityRange());
    _subscriptions += grid->FileCloseRequested.Subscribe(
        [this](auto&, auto datafile) { chromControlViewModel_FileCloseRequested(datafile); });
    _subscriptions += grid->DetectFeaturesRequested.Subscribe(
        [this](auto&, auto datafile) { FindFeaturesAndAddTargetsForDataFile(datafile); });
    // While a bound moves, the areas are gathered and the bars redrawn; the display ranges and the
    // panels wait for this event.
    _subscriptions += grid->IntegrationEndTimeSet.Subscribe([this](auto&) {
        _analyzer->UpdateDisplayRanges();
        UpdateChromControlViewModel();
    });
    // Captured by reference below, so the grid has to keep this same window object for as long as
    // the subscription lasts.
    const TimeWindow& dragged = *grid->integrationTimeWindow();
    _subscriptions += dragged.PropertyChanged.Subscribe([this, &dragged](auto bound) {
        // Passes on the one bound that changed: moving the start of 2.0-3.0 to 2.5 sets 2.5 here
        // and leaves the end alone.
        if (bound == "start")
            integrationTimeWindow()->set_start(dragged.start());
        else
            integrationTimeWindow()->set_end(dragged.end());
    });
}

void MainViewModel::OnChannelListControlViewSet()
{
    const auto list = channelListControlViewModel();
    if (!list)
        return;
    _subscriptions +=
        list->PropertyChanged.Subscribe([this](auto name) { channelListControlViewModel_PropertyChanged(name); });
    _subscriptions += list->AddRetensionTimeAnchorRequested.Subscribe([this](auto&, auto&) { Anchor(); });
}

void MainViewModel::OnTargetListControlViewSet()
{
    if (const auto list = targetListControlViewModel()) {
        _subscriptions +=
            list->PropertyChanged.Subscribe([this](auto name) { targetListControlViewModel_PropertyChanged(name); });
    }
}

void MainViewModel::OnTargetInfoControlViewModelSet()
{
    const auto rows = targetInfoControlViewModel();
    if (!rows)
        return;
    _subscriptions += rows->AddNewTargetsRequested.Subscribe(
        [this](auto&, auto& e) { TargetInfoControlViewModel_AddNewTargetsRequested(e); });
    _subscriptions += rows->RemoveTargetRequested.Subscribe(
        [this](auto&, auto& e) { TargetInfoControlViewModel_RemoveTargetRequested(e); });
    _subscriptions += rows->TargetEmpty.Subscribe([this](auto&) { TargetInfoControlViewModel_TargetEmpty(); });
}

void MainViewModel::OnIntegrationTimeWindowSet()
{
    // Both bounds lead to the same handler, which moves the shown item's window unless the change
    // is a copy.
    if (const auto window = integrationTimeWindow())
        _subscriptions += window->PropertyChanged.Subscribe([this](auto) { IntegrationTimeWindow_PropertyChanged(); });
    PropertyChanged.Raise("integrationTimeWindow");
}

void MainViewModel::OnIsChannelListControlViewActiveChanged()
{
    // Empty counts as inactive. Going from true to false sets the target switch to true, whose
    // handler sets this one to false again; as it already is false, the round ends.
    const bool isActive = IsChannelListControlViewActive().value_or(false);
    set_IsTargetListControlViewActive(!isActive);
    _analyzer->set_analyzerMode(isActive ? Analyzer2::AnalyzerMode::Channel : Analyzer2::AnalyzerMode::Target);
}

void MainViewModel::OnIsTargetListControlViewActiveChanged()
{
    set_IsChannelListControlViewActive(!IsTargetListControlViewActive().value_or(false));
}

void MainViewModel::OnChromPanelWidthChanged()
{
    const auto width = static_cast<float>(chromPanelWidth());
    // A ratio of four to three: a width of 400 gives a height of 300.
    chromControlViewModel()->set_canvasControlSize({width, 0.75f * width});
}

void MainViewModel::OnUseCommonIntensityRangeChanged()
{
    PropertyChanged.Raise("useCommonIntensityRange");
    // An empty switch counts as off.
    chromControlViewModel()->set_useCommonDisplayIntensityRange(useCommonIntensityRange().value_or(false));
}

void MainViewModel::OnIsInZoomChanged()
{
    PropertyChanged.Raise("IsInZoomMode");
    // The mode is read when the action runs, so a delayed action takes the latest one.
    WhenAnalyzerIsFree([this] {
        _analyzer->set_IsInZoomMode(IsInZoomMode());
        chromControlViewModel()->set_IsInZoomMode(IsInZoomMode());
    });
}

void MainViewModel::OnGroupByStringChanged()
{
    PropertyChanged.Raise("groupByString");
    const auto tags = std::make_shared<TagSet>();
    // Kept in a variable because the pieces of Split are views into it; each is copied before it
    // goes into the set.
    const std::string text = groupByString();
    for (const std::string_view tag : Split(text, " ", EmptyPieces::Drop))
        tags->Add(std::string(tag));
    // The set was built for this text alone, so a delayed action carries its own tags and the
    // analysis is not touched before.
    WhenAnalyzerIsFree([this, tags] {
        _analyzer->set_GroupingTags(tags);
        UpdateGroupedBarGraphControlViewModel();
    });
}

} // namespace Kelvor::ViewModels
