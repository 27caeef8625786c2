/*
 * Turns the full item list and the user's words into the list that is shown, and keeps the user's
 * selection across each rebuild. A new filter text is split into words, and storing the words
 * triggers UpdateTargets, as does a change of UseCustomSorting. UpdateTargets filters the original
 * items, sorts them on request, publishes a new list and then restores the selection in the
 * control. The sort mode triggers nothing by itself; SortModeListBox_SelectionChanged starts that
 * update.
 */
#include "Kelvor/view_models/ItemListViewModel.h"

#include "platform/core/Parallel.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Flyout.h"
#include "platform/ui/ListView.h"

#include <algorithm>
#include <limits>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr const char* ByHeight = "Height";
constexpr const char* ByArea = "Area";

/// The sort key of an item that has nothing to measure, which puts it last.
constexpr double NoKey = -std::numeric_limits<double>::infinity();

double HighestIntensity(const IntegrationTarget& item)
{
    double highest = NoKey;
    for (const auto& dataFile : item.DataFiles()) {
        for (const auto& trace : item.KelvorOf(dataFile)) {
            // A NaN never replaces the highest value, because std::max keeps its first argument
            // when the comparison is false. The sort relies on keys that can be ordered.
            for (const double intensity : trace->Intensity())
                highest = std::max(highest, intensity);
        }
    }
    return highest;
}

double LargestArea(const IntegrationTarget& item)
{
    double largest = NoKey;
    for (const auto& [channel, areasPerFile] : item.AreasOfRegionOfInterests()) {
        for (const auto& [dataFile, records] : areasPerFile) {
            for (const auto& record : records)
                largest = std::max(largest, record.Area);
        }
    }
    return largest;
}

} // namespace

using Self = ItemListViewModel;

const DependencyProperty<Object> Self::selectedItemProperty("selectedItem");
const DependencyProperty<std::shared_ptr<Self::ObjectList>> Self::selectedItemsProperty("selectedItems",
                                                                                        std::make_shared<ObjectList>());
const DependencyProperty<std::shared_ptr<ListView>> Self::targetListViewProperty("targetListView");
const DependencyProperty<std::string> Self::filterStringProperty("filterString", "", &Self::OnFilterStringChanged);
const DependencyProperty<std::shared_ptr<const Self::Words>>
    Self::filterStringsProperty("filterStrings", std::make_shared<Words>(), &Self::UpdateTargets);
const DependencyProperty<std::optional<bool>> Self::UseCustomSortingProperty("UseCustomSorting", false,
                                                                             &Self::UpdateTargets);
// Has no change callback, so Sorted can correct the mode without starting another update.
const DependencyProperty<std::optional<std::string>> Self::SortModeProperty("SortMode", ByHeight);

void ItemListViewModel::set_targets(std::shared_ptr<ObservableItemList> value)
{
    // A binding may hand back the filtered list that it was given. Storing that as the original
    // would lose the hidden items for good.
    if (value == _targets)
        return;
    _originalTargets = _targets = std::move(value);
    UpdateTargets();
}

void ItemListViewModel::UpdateTargets()
{
    // With sorting undecided, a list just set stays as it was handed over, unfiltered, and no
    // change is raised.
    if (!_targets || !UseCustomSorting().has_value())
        return;
    const auto words = filterStrings();
    // Starts from the original items, not from those shown, so that removing a word brings items
    // back.
    ItemList items = Filter(_originalTargets->Items(), words ? *words : Words());
    _targets = std::make_shared<ObservableItemList>(*UseCustomSorting() ? Sorted(items) : std::move(items));
    PropertyChanged.Raise("targets");
    // Comes after the raise, so that the control can take the new list before an item is selected
    // in it.
    ShowSelection();
}

void ItemListViewModel::ShowSelection() const
{
    const auto list = targetListView();
    if (!list)
        return;
    const Object item = selectedItem();
    list->set_SelectedItem(item);
    if (!item.IsNull())
        list->ScrollIntoView(item, ScrollIntoViewAlignment::Leading);
}

void ItemListViewModel::SelectionChanged(UIElement& sender)
{
    const auto list = sender.As<Selector>();
    // A control can lose its selection when its list is replaced or filtered; ignoring null keeps
    // the user's choice. An equal item is the echo of ShowSelection.
    if (!list || list->SelectedItem().IsNull() || list->SelectedItem() == selectedItem())
        return;
    set_selectedItem(list->SelectedItem());
    set_selectedItems(list->SelectedItems());
    PropertyChanged.Raise("selectedItem");
}

void ItemListViewModel::OnFilterStringChanged()
{
    const std::string text = filterString();
    // Extra spaces add no empty words: "ab  c " gives "ab" and "c".
    const auto words = Split(text, " ", EmptyPieces::Drop);
    set_filterStrings(std::make_shared<Words>(words.begin(), words.end()));
}

bool ItemListViewModel::Matches(const IntegrationTarget& item, std::string_view term) const
{
    return ContainsIgnoringCase(item.RelatedReferencesString(), term) ||
           ContainsIgnoringCase(item.CompoundName(), term) ||
           ContainsIgnoringCase(item.RelatedReferenceTagString(), term);
}

ItemList ItemListViewModel::MatchingAll(ItemList items, std::span<const std::string> terms) const
{
    // Each term removes the items that lack it, so an item must match all of them, though each in
    // a different text if need be. Without terms all items stay, and the order is kept.
    for (const std::string& term : terms)
        std::erase_if(items, [&](const auto& item) { return !Matches(*item, term); });
    return items;
}

std::shared_ptr<ObservableList<std::string>> ItemListViewModel::SortModes()
{
    static const auto modes = std::make_shared<ObservableList<std::string>>(Words{ByHeight, ByArea});
    return modes;
}

ItemList ItemListViewModel::Sorted(const ItemList& items)
{
    // Also covers a mode without a value.
    if (SortMode() != ByArea)
        set_SortMode(ByHeight);
    const auto keyOf = SortMode() == ByArea ? LargestArea : HighestIntensity;

    // The height key reads every point of the study.
    std::vector<std::pair<double, std::shared_ptr<IntegrationTarget>>> keyed(items.size());
    // Each key is computed once, and each call writes only its own slot, so the parallel calls
    // need no lock.
    ParallelFor(items.size(), [&](std::size_t i) { keyed[i] = {keyOf(*items[i]), items[i]}; });
    // Largest key first. Ties keep the order that Filter gave: A, B, C with keys 5, 9, 5 become B,
    // A, C.
    std::ranges::stable_sort(keyed, std::greater(), [](const auto& entry) { return entry.first; });

    const auto sorted = std::views::values(keyed);
    return {sorted.begin(), sorted.end()};
}

void ItemListViewModel::SortOrderToggleButton_Loaded(UIElement& sender)
{
    _sortOrderToggleButton = sender.As<ToggleButton>();
}

void ItemListViewModel::SortOrderToggleButton_PointerPressed(UIElement& sender, PointerRoutedEventArgs& args)
{
    if (args.DeviceType == PointerDeviceType::Mouse && args.IsRightButtonPressed)
        FlyoutBase::ShowAttachedFlyout(sender);
}

void ItemListViewModel::SortModeListBox_SelectionChanged()
{
    // The list box can report a selection before the button has been loaded; there is nothing to
    // update then.
    const auto button = SortOrderToggleButton();
    if (!button)
        return;
    if (const auto flyout = FlyoutBase::GetAttachedFlyout(*button))
        flyout->Hide();
    // True and no value both come here; without a value UpdateTargets returns at once.
    if (UseCustomSorting() != false)
        return UpdateTargets();
    // The property's callback runs UpdateTargets, so no second call is needed. The raise below
    // lets bindings follow.
    set_UseCustomSorting(true);
    PropertyChanged.Raise("UseCustomSorting");
}

} // namespace Kelvor::ViewModels
