/*
 * Shows the current item's related targets as rows and turns user actions into requests.
 * `SetIntegrationTarget` picks the item, and `UpdateView` builds a new row list from the model,
 * also when the analyzer reports changed targets or standards. Selection is held twice, as a flag
 * on each target and as `SelectedTarget`, and the commands need both to agree. Adding and removing
 * only raise events; the owner changes the model and refreshes the rows before its handler
 * returns.
 */
#include "Kelvor/view_models/TargetInfoControlViewModel.h"

#include "platform/ui/Selector.h"

#include <algorithm>

namespace Kelvor::ViewModels {

using namespace Platform;
using Self = TargetInfoControlViewModel;

const DependencyProperty<std::shared_ptr<ObservableItemList>> Self::itemsSourceProperty("itemsSource");
// The callbacks pass changes of these two properties on through `PropertyChanged`; `itemsSource`
// has none.
const DependencyProperty<Self::Item> Self::SelectedTargetProperty("SelectedTarget", nullptr,
                                                                  &Self::OnSelectedTargetChanged);
const DependencyProperty<Self::Item> Self::NewTargetProperty("NewTarget", nullptr, &Self::OnNewTargetSet);

// The analyzer must not be null, as it is subscribed to at once. `_analyzer` is declared before
// the subscription and so is ready when that is made.
TargetInfoControlViewModel::TargetInfoControlViewModel(std::shared_ptr<Analyzer2> analyzer)
    : _analyzer(std::move(analyzer)),
      _analyzerChanged(_analyzer->PropertyChanged.Subscribe([this](auto name) { Analyzer_PropertyChanged(name); }))
{}

void TargetInfoControlViewModel::Analyzer_PropertyChanged(std::string_view name)
{
    if (name == "InternalStandards" || name == "Targets")
        UpdateView();
}

void TargetInfoControlViewModel::SetIntegrationTarget(Item integrationTarget)
{
    if (!integrationTarget)
        throw ArgumentNullError("integrationTarget");
    // Numbering of new names starts over with each call.
    _newItemConnt = 0;
    _target = std::move(integrationTarget);
    // The flags live on the targets and outlast a row list, so old ones are cleared before the
    // rows are shown.
    for (const auto& row : RowsOfCurrentItem())
        row->set_IsSelected(false);
    UpdateView();
}

void TargetInfoControlViewModel::UpdateView()
{
    if (_target)
        set_itemsSource(std::make_shared<ObservableItemList>(RowsOfCurrentItem()));
}

ItemList TargetInfoControlViewModel::RowsOfCurrentItem() const
{
    ItemList rows = _target->RelatedTargets();
    // Library references are related to the item too, but they are not editable rows.
    std::erase_if(rows, [](const auto& item) { return item->TargetType() == IntegrationTargetType::Reference; });
    return rows;
}

ItemList TargetInfoControlViewModel::Rows() const
{
    return itemsSource() ? itemsSource()->Items() : ItemList();
}

/// Renaming can make two rows equal, so the very object goes before an equal one.
std::optional<std::size_t> TargetInfoControlViewModel::RowOf(const Item& target) const
{
    if (!target)
        return std::nullopt;
    const ItemList rows = Rows();
    auto found = std::ranges::find(rows, target);
    if (found == rows.end())
        found = std::ranges::find_if(rows, [&](const auto& row) { return row->Equals(*target); });
    if (found == rows.end())
        return std::nullopt;
    return found - rows.begin();
}

Self::Item TargetInfoControlViewModel::SelectedRow() const
{
    const Item target = SelectedTarget();
    // `SelectedTarget` can still hold a target whose flag has been cleared, for instance by
    // `SetIntegrationTarget`; that doesn't count as selected.
    return target && target->IsSelected() ? target : nullptr;
}

void TargetInfoControlViewModel::SelectTarget(const Item& target)
{
    if (RowOf(target))
        target->set_IsSelected(true);
}

void TargetInfoControlViewModel::AddNewTarget()
{
    const Item selected = SelectedRow();
    // A Q1 of 0 marks an item without a real transition. Such an item can still get a new target
    // if a row is selected.
    const bool hasRealItem = _target && _target->Transition().Q1() != 0;
    if (!_target || (!selected && !hasRealItem))
        return;
    // Only the window comes from the selected row; the transition is the current item's in either
    // case.
    const TimeWindow& window = *(selected ? selected : _target)->IntegrationTimeWindow();
    const TransitionTolerance exact(0, 0, 0);
    const auto target =
        std::make_shared<IntegrationTarget>(UnusedName(), _target->Transition(), window.start(), window.end(),
                                            IntegrationTargetType::Target, _analyzer.get(), exact);
    AddNewTargetsRequested.Raise(*this, {{target}});
}

std::string TargetInfoControlViewModel::UnusedName()
{
    const std::string libraryNames = _target->RelatedReferencesString();
    const std::string baseName = libraryNames.empty() ? _target->CompoundName() : libraryNames;
    const ItemList rows = Rows();
    std::string name = baseName;
    // With a base name "A", rows "A" and "A (1)" and the counter at 0, the loop tries "A", then "A
    // (1)", and returns "A (2)".
    while (std::ranges::find(rows, name, &IntegrationTarget::CompoundName) != rows.end())
        name = baseName + " (" + std::to_string(++_newItemConnt) + ")";
    return name;
}

void TargetInfoControlViewModel::RemoveTarget()
{
    const Item target = SelectedRow();
    // The position has to be taken before the request, since the handler replaces the rows.
    const auto index = RowOf(target);
    if (!index)
        return;
    RemoveTargetRequested.Raise(*this, {{target}});

    if (const ItemList rows = Rows(); rows.empty())
        TargetEmpty.Raise(*this);
    else
        SelectTarget(rows[std::min(*index, rows.size() - 1)]);
}

void TargetInfoControlViewModel::ListView_SelectionChanged(UIElement&, SelectionChangedEventArgs& args)
{
    // Moving the selection both adds and removes a row, so the added one is checked first. Only a
    // pure deselection clears the property.
    if (args.AddedItems.size() == 1)
        set_SelectedTarget(args.AddedItems.front().As<Item>());
    else if (!args.RemovedItems.empty())
        set_SelectedTarget(nullptr);
}

void TargetInfoControlViewModel::ComboBox_SelectionChanged(UIElement& sender, SelectionChangedEventArgs& args)
{
    // Every row's box also changes when it is filled, and then shows that row's standard, not the selected target's.
    const auto box = sender.As<Selector>();
    if (!args.IsUserChoice || !box || !SelectedTarget())
        return;
    const auto name = box->SelectedItem().As<std::optional<std::string>>();
    if (!name)
        return;
    const auto standards = _analyzer->InternalStandards();
    const auto found = std::ranges::find(*standards, *name, &IntegrationTarget::CompoundName);
    // A chosen name that matches no standard removes the target's normalization, whereas a box
    // without a name has already returned above.
    _analyzer->SetNormalizedByTarget(SelectedTarget(), found == standards->end() ? nullptr : *found);
}

} // namespace Kelvor::ViewModels
