#pragma once

#include "platform/core/ObservableList.h"
#include "platform/ui/UIElement.h"

namespace Platform {

/// Shows the items of an observable list, and follows its changes.
class ItemsControl : public Control {
public:
    const std::shared_ptr<IObservableList>& ItemsSource() const { return _source; }
    void set_ItemsSource(std::shared_ptr<IObservableList> source);

    const std::vector<Object>& Items() const { return _items; }
    std::optional<std::size_t> IndexOf(const Object& item) const;

protected:
    using Control::Control;

    /// Runs at once whenever `Items` has changed. An override calls the base first.
    virtual void OnItemsChanged() {}

private:
    void ReadItems();

    std::shared_ptr<IObservableList> _source;
    std::vector<Object> _items;
    Subscription _sourceChanged;
};

/// An items control with a selection. The selection is a set of items, not of rows: an item that is still there after
/// a change of `Items` stays selected without any event, and one that has gone is reported as removed.
class Selector : public ItemsControl {
public:
    /// The first selected item, or null. Setting an item that is not in the list clears the selection.
    static const DependencyProperty<Object> SelectedItemProperty;
    Object SelectedItem() const { return GetValue(SelectedItemProperty); }
    void set_SelectedItem(Object item);

    /// Always the same list, kept up to date.
    const std::shared_ptr<ObservableList<Object>>& SelectedItems() const { return _selectedItems; }
    bool IsItemSelected(const Object& item) const;

    /// Raised after the callbacks of `SelectedItem` have run.
    ElementEvent<SelectionChangedEventArgs> SelectionChanged;

protected:
    using ItemsControl::ItemsControl;

    void OnItemsChanged() override;
    /// Runs for each item that has entered or left the selection, realized or not, before `SelectionChanged`.
    virtual void OnItemSelectionChanged(const Object& /*item*/, bool /*isSelected*/) {}
    /// Brings the widget in line with the selection.
    virtual void ShowSelection() = 0;

    const std::vector<Object>& Selection() const { return _selection; }
    void Select(std::vector<Object> items, bool isUserChoice);

private:
    Object FirstSelected() const { return _selection.empty() ? Object() : _selection.front(); }
    void OnSelectedItemChanged();

    std::vector<Object> _selection;
    std::vector<Object> _announced; ///< the selection as handlers of `SelectionChanged` know it
    std::shared_ptr<ObservableList<Object>> _selectedItems = std::make_shared<ObservableList<Object>>();
};

} // namespace Platform
