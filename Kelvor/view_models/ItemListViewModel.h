#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "platform/ui/DependencyObject.h"
#include "platform/ui/EventArgs.h"

namespace Platform {
class ListView;
class ToggleButton;
} // namespace Platform

namespace Kelvor::ViewModels {

/// What the channel list and the target list share: the items handed to them, filtered by the user's words and, on
/// request, sorted by their largest peak. The two differ in how they filter.
class ItemListViewModel : public Platform::DependencyObject {
public:
    using Words = std::vector<std::string>;

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }

    /// Reads as the items shown, and is written with all items. Null until it is first written.
    const std::shared_ptr<ObservableItemList>& targets() const { return _targets; }
    void set_targets(std::shared_ptr<ObservableItemList> value);

    /// Filters and sorts anew, and has the control show the selection again.
    void UpdateTargets();

    // Selection

    /// The user's last choice. It stays while the filter hides it.
    static const Platform::DependencyProperty<Platform::Object> selectedItemProperty;
    Platform::Object selectedItem() const { return GetValue(selectedItemProperty); }
    void set_selectedItem(Platform::Object value) { SetValue(selectedItemProperty, std::move(value)); }

    using ObjectList = Platform::ObservableList<Platform::Object>;
    static const Platform::DependencyProperty<std::shared_ptr<ObjectList>> selectedItemsProperty;
    std::shared_ptr<ObjectList> selectedItems() const { return GetValue(selectedItemsProperty); }
    void set_selectedItems(std::shared_ptr<ObjectList> value) { SetValue(selectedItemsProperty, std::move(value)); }

    static const Platform::DependencyProperty<std::shared_ptr<Platform::ListView>> targetListViewProperty;
    std::shared_ptr<Platform::ListView> targetListView() const { return GetValue(targetListViewProperty); }
    void set_targetListView(std::shared_ptr<Platform::ListView> value) { SetValue(targetListViewProperty, value); }

    void SelectionChanged(Platform::UIElement& sender);

    // Filter

    static const Platform::DependencyProperty<std::string> filterStringProperty;
    std::string filterString() const { return GetValue(filterStringProperty); }
    void set_filterString(std::string value) { SetValue(filterStringProperty, std::move(value)); }

    /// The words of `filterString`.
    static const Platform::DependencyProperty<std::shared_ptr<const Words>> filterStringsProperty;
    std::shared_ptr<const Words> filterStrings() const { return GetValue(filterStringsProperty); }
    void set_filterStrings(std::shared_ptr<const Words> value) { SetValue(filterStringsProperty, std::move(value)); }

    // Sorting

    /// Without a value, the list stays as it is.
    static const Platform::DependencyProperty<std::optional<bool>> UseCustomSortingProperty;
    std::optional<bool> UseCustomSorting() const { return GetValue(UseCustomSortingProperty); }
    void set_UseCustomSorting(std::optional<bool> value) { SetValue(UseCustomSortingProperty, value); }

    /// "Height" and "Area".
    static std::shared_ptr<Platform::ObservableList<std::string>> SortModes();

    /// Anything but one of `SortModes` becomes "Height" at the next sort.
    static const Platform::DependencyProperty<std::optional<std::string>> SortModeProperty;
    std::optional<std::string> SortMode() const { return GetValue(SortModeProperty); }
    void set_SortMode(std::optional<std::string> value) { SetValue(SortModeProperty, std::move(value)); }

    std::shared_ptr<Platform::ToggleButton> SortOrderToggleButton() const { return _sortOrderToggleButton.lock(); }
    void SortOrderToggleButton_Loaded(Platform::UIElement& sender);
    void SortOrderToggleButton_PointerPressed(Platform::UIElement& sender, Platform::PointerRoutedEventArgs& args);
    void SortModeListBox_SelectionChanged();

    Platform::PropertyChangedEvent PropertyChanged; ///< "targets", "selectedItem", "UseCustomSorting"

protected:
    explicit ItemListViewModel(std::shared_ptr<Analyzer2> analyzer) : _analyzer(std::move(analyzer)) {}

    /// The items to show for these words, in the order in which to show them.
    virtual ItemList Filter(const ItemList& items, const Words& words) const = 0;

    /// Whether the term occurs, in any letter case, in a text that the list searches.
    virtual bool Matches(const IntegrationTarget& item, std::string_view term) const;

    ItemList MatchingAll(ItemList items, std::span<const std::string> terms) const;

private:
    void OnFilterStringChanged();
    ItemList Sorted(const ItemList& items);
    void ShowSelection() const;

    std::shared_ptr<Analyzer2> _analyzer;
    std::shared_ptr<const ObservableItemList> _originalTargets;
    std::shared_ptr<ObservableItemList> _targets;
    std::weak_ptr<Platform::ToggleButton> _sortOrderToggleButton;
};

} // namespace Kelvor::ViewModels
