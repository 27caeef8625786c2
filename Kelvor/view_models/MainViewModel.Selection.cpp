/*
 * Decides which item is shown and keeps its window and the shared one equal. A choice in the
 * channel list or among the target rows is recorded and raised as a property change, which comes
 * back as RefreshChannel or RefreshTarget; as a rule these lead to Show, which follows the item
 * from then on. The window is copied to the panes in ShowPresentState and back into the item in
 * UpdateAnalyzer. Both hold `_isCopyingWindow` meanwhile, so that neither copy sets off the other.
 */
#include "Kelvor/view_models/MainViewModel.h"

#include "platform/core/ScopedFlag.h"

namespace Kelvor::ViewModels {
namespace {

std::shared_ptr<IntegrationTarget> SelectionOf(const ItemListViewModel& list)
{
    // Named, because GetIf points into it. No selection and one of another type both come out as
    // null.
    const Platform::Object selected = list.selectedItem();
    const auto* item = selected.GetIf<std::shared_ptr<IntegrationTarget>>();
    return item ? *item : nullptr;
}

} // namespace

MainViewModel::Item MainViewModel::NewPlaceholderChannel() const
{
    return std::make_shared<IntegrationTarget>("", Transition(0, 0, 0, Polarity::NotDefined), 0, 0,
                                               IntegrationTargetType::Channel, _analyzer.get());
}

void MainViewModel::set_selectedChannel(Item value)
{
    if (!value)
        throw Platform::ArgumentNullError("value");
    if (std::exchange(_selectedChannel, value) != value)
        PropertyChanged.Raise("selectedChannel");
}

void MainViewModel::channelListControlViewModel_PropertyChanged(std::string_view name)
{
    const Item channel = SelectionOf(*channelListControlViewModel());
    if (name != "selectedItem" || !channel)
        return;
    set_selectedChannel(channel);
    // Cleared after the channel has been refreshed, so a target recorded meanwhile does not
    // outlive the change.
    _selectedTarget = nullptr;
}

void MainViewModel::targetListControlViewModel_PropertyChanged(std::string_view name)
{
    // A deselection is ignored here, so the last target chosen stays recorded.
    if (const Item target = SelectionOf(*targetListControlViewModel()); target && name == "selectedItem")
        _selectedTarget = target;
}

void MainViewModel::OnSelectedTarget_TargetInfoControlViewChanged()
{
    _selectedTarget = selectedTarget_TargetInfoControlView();
    PropertyChanged.Raise("selectedTarget");
}

void MainViewModel::TargetInfoControlViewModel_AddNewTargetsRequested(const NewTargetsEventArg& e)
{
    if (e.targets.empty())
        return;
    _analyzer->AddTargets(e.targets);
    // The rows are reloaded before the selection, since the last new target needs its row by then.
    targetInfoControlViewModel()->SetIntegrationTarget(_selectedChannel);
    targetInfoControlViewModel()->SelectTarget(e.targets.back());
    UpdateTargetListControlViewModel();
}

void MainViewModel::TargetInfoControlViewModel_RemoveTargetRequested(const NewTargetsEventArg& e)
{
    bool hasRemovedAny = false;
    for (const bool wasRemoved : _analyzer->RemoveTargets(e.targets))
        hasRemovedAny |= wasRemoved;
    if (!hasRemovedAny)
        return;
    // Cleared first, or the target list would be handed a removed target as its selection.
    _selectedTarget = nullptr;
    RefreshChannel();
    UpdateTargetListControlViewModel();
}

void MainViewModel::TargetInfoControlViewModel_TargetEmpty()
{
    const Item channel = SelectionOf(*channelListControlViewModel());
    if (!channel)
        return;
    set_selectedChannel(channel);
    // The setter is silent when the channel is the one already selected, but the view has to
    // return to it from a target all the same.
    PropertyChanged.Raise("selectedChannel");
    _selectedTarget = nullptr;
}

void MainViewModel::RefreshChannel()
{
    ShowSelectedChannel();
    targetInfoControlViewModel()->SetIntegrationTarget(_selectedChannel);
}

void MainViewModel::RefreshTarget()
{
    const Item target = _selectedTarget;
    if (!target) {
        _analyzer->DeselectTarget();
        // With the channel on show already there is nothing to go back to.
        if (_typeOfLastSelectedItem == IntegrationTargetType::Target)
            ShowSelectedChannel();
        return;
    }

    // Within a channel, the rows and the editor stay with that channel.
    const bool standsAlone = IsChannelListControlViewActive() != true;
    if (standsAlone) {
        targetInfoControlViewModel()->SetIntegrationTarget(target);
        _selectedTarget = target; // its row has just gone, and the selection with it
    }
    // Comes before Show, which has the analysis bring its display ranges up to date.
    _analyzer->SelectTarget(target);
    Show(target, IntegrationTargetType::Target);
    if (standsAlone)
        UpdateTargetEditControlViewModel();
}

void MainViewModel::ShowSelectedChannel()
{
    if (!_analyzer->SelectChannel(_selectedChannel)) {
        // The placeholder: the analysis must not go on measuring what was selected before it.
        _analyzer->DeselectTarget();
        _analyzer->set_SelectedChannel(_selectedChannel);
    }
    Show(_selectedChannel, IntegrationTargetType::Channel);
    UpdateTargetEditControlViewModel();
}

void MainViewModel::Show(const Item& item, IntegrationTargetType type)
{
    _shownItem = item;
    _typeOfLastSelectedItem = type;

    // The item also changes behind our back: by typing, by anchors, through its internal standard. While the analysis
    // is lent, that news comes on a pool thread, and the panes catch up afterwards.
    const auto follow = [this] {
        if (!_freeze && !_isCopyingWindow)
            ShowPresentState();
    };
    _shownItemSubscriptions.Clear();
    _shownItemSubscriptions += item->IntegrationTimeWindow()->PropertyChanged.Subscribe([follow](auto) { follow(); });
    _shownItemSubscriptions += item->PropertyChanged.Subscribe([follow](std::string_view name) {
        if (name == "AreasOfRegionOfInterests" || name == "CompoundName")
            follow();
    });

    // Taking up another window counts as integrating over it anew. The areas are current; the reference shape may not
    // be.
    if (*integrationTimeWindow() != *item->IntegrationTimeWindow())
        item->UpdateReferencePeakShape();
    // Makes the two windows equal, so the comparison above has to come first.
    ShowPresentState();
}

void MainViewModel::ShowPresentState()
{
    {
        // Going from 1-2 to 5-6 by way of 5-2, the shared window would otherwise write the mixed
        // bounds back into the item.
        const Platform::ScopedFlag copying(_isCopyingWindow);
        integrationTimeWindow()->Set(*_shownItem->IntegrationTimeWindow());
        _analyzer->UpdateDisplayRanges();
        UpdateChromControlViewModel();
    }
    UpdateAreasOfSelectedTarget();
}

bool MainViewModel::ShowsTargetOverAllItsChannels() const
{
    return _typeOfLastSelectedItem == IntegrationTargetType::Target && IsChannelListControlViewActive() != true;
}

void MainViewModel::IntegrationTimeWindow_PropertyChanged()
{
    if (_isCopyingWindow)
        return;
    UpdateAnalyzer();
    UpdateAreasOfSelectedTarget();
}

void MainViewModel::UpdateAnalyzer()
{
    // Moving the item's window raises its change, which would otherwise copy a half-moved window
    // back into ours.
    const Platform::ScopedFlag copying(_isCopyingWindow);
    _shownItem->MoveIntegrationTimeWindow(integrationTimeWindow()->start(), integrationTimeWindow()->end());
}

} // namespace Kelvor::ViewModels
