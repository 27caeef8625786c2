/*
 * Hands the panes their parts of the present state, read from the analysis, the selection and the
 * shown item. The lists get sorted copies, so the analysis keeps its own order. The areas go a
 * longer way: they are gathered per data file and stored through their setter, which raises a
 * change when the list object is new, and from there the bar graphs are filled. So the areas have
 * to be gathered before the bars are drawn, and an item must be shown before either.
 */
#include "Kelvor/view_models/MainViewModel.h"

#include "Kelvor/view_models/BarValue.h"
#include "KelvorLibraryUWP/utility/Doubles.h"
#include "platform/core/Culture.h"

#include <algorithm>

namespace Kelvor::ViewModels {
namespace {

// Equal polarity and Q1 give false both ways, as a sort predicate must, and the stable sort then
// leaves the two in their incoming order.
bool ByPolarityAndQ1(const MainViewModel::Item& a, const MainViewModel::Item& b)
{
    const Transition &first = a->Transition(), &second = b->Transition();
    if (first.Polarity() != second.Polarity())
        return first.Polarity() < second.Polarity();
    return Utility::CompareDoubles(first.Q1(), second.Q1()) < 0;
}

bool ByStartAndName(const MainViewModel::Item& a, const MainViewModel::Item& b)
{
    // The start decides and the name breaks a tie: starts 1.5 and 2.0 give a negative order
    // without a look at the names.
    const int order = Utility::CompareDoubles(a->IntegrationTimeWindow()->start(), b->IntegrationTimeWindow()->start());
    return (order != 0 ? order : Platform::Culture::Current().Compare(a->CompoundName(), b->CompoundName())) < 0;
}

// Takes the items by value, so sorting leaves the caller's collection as it was.
template <class Order>
std::shared_ptr<ObservableItemList> SortedList(ItemList items, Order order)
{
    std::ranges::stable_sort(items, order);
    return std::make_shared<ObservableItemList>(std::move(items));
}

} // namespace

void MainViewModel::UpdateChromControlViewModel()
{
    const auto grid = chromControlViewModel();
    grid->set_targetKelvor(ShowsTargetOverAllItsChannels() ? _shownItem->RelatedTargetKelvorFlattened()
                                                           : _selectedChannel->TargetKelvor());
    grid->set_IsDeisotoped(_analyzer->IsDeisotoped());
    grid->set_targetName(_selectedChannel->CompoundName());
    grid->integrationTimeWindow()->Set(*integrationTimeWindow());
    grid->Invalidate();
}

void MainViewModel::UpdateTargetEditControlViewModel()
{
    targetEditControlViewModel()->set_currentIntegrationTarget(_shownItem);
}

void MainViewModel::UpdateChannelListControlViewModel()
{
    channelListControlViewModel()->set_targets(SortedList(channels()->Items(), ByPolarityAndQ1));
}

void MainViewModel::UpdateTargetListControlViewModel()
{
    // The list selects its `selectedItem` again, and through `IsSelected` that would select the target's row as well.
    targetListControlViewModel()->set_selectedItem(Platform::Object(_selectedTarget));
    targetListControlViewModel()->set_targets(SortedList(targets()->Items(), ByStartAndName));
}

void MainViewModel::UpdateNumberOfPanels()
{
    _numberOfPanels = static_cast<int>(_analyzer->DataFiles()->size());
    PropertyChanged.Raise("numberOfPanels");
}

void MainViewModel::set_areasOfSelectedTarget(std::shared_ptr<AreaLists> value)
{
    if (!value)
        throw Platform::ArgumentNullError("value");
    // Compares pointers, not contents: a new list with equal records still raises the change.
    if (std::exchange(_areasOfSelectedTarget, value) != value)
        PropertyChanged.Raise("areasOfSelectedTarget");
}

void MainViewModel::UpdateAreasOfSelectedTarget()
{
    std::vector<const IntegrationTarget*> shownChannels;
    if (ShowsTargetOverAllItsChannels()) {
        for (const auto& [channel, areas] : _shownItem->AreasOfRegionOfInterests())
            shownChannels.push_back(channel);
    } else if (!_selectedChannel->DataFiles().empty()) {
        shownChannels.push_back(_selectedChannel.get());
    }

    const DataFileList& files = *_analyzer->DataFiles();
    // Without a channel there are no lists at all, not one empty list per file. Two channels and
    // three files give three lists, each with the first channel's records before the second's.
    std::vector<AreaList> lists(shownChannels.empty() ? 0 : files.size());
    for (const IntegrationTarget* channel : shownChannels) {
        for (std::size_t i = 0; i < files.size(); ++i)
            std::ranges::copy(_shownItem->AreasOf(*channel, files[i]), std::back_inserter(lists[i]));
    }
    set_areasOfSelectedTarget(std::make_shared<AreaLists>(std::move(lists)));
}

void MainViewModel::UpdateBarGraphControlViewModel()
{
    const BarValue valueOf = BarValueFor(*_shownItem);
    std::vector<std::vector<double>> values;
    // Keeps the nesting: three lists of two records become three vectors of two values.
    for (const AreaList& records : *_areasOfSelectedTarget)
        std::ranges::transform(records, std::back_inserter(values.emplace_back()), valueOf);

    const auto graph = barGraphControlViewModel();
    graph->set_areas(std::make_shared<BarGraphControlViewModel::Areas>(std::move(values)));
    graph->set_name(_shownItem->CompoundName());
}

void MainViewModel::UpdateGroupedBarGraphControlViewModel()
{
    const auto graph = groupedBarGraphControlViewModel();
    graph->set_areas(_analyzer->GroupedAreas());
    graph->Invalidate();
}

} // namespace Kelvor::ViewModels
