/*
 * Copies the items of an observable list and keeps a selection among them. A change of the source
 * updates `_items` and calls `OnItemsChanged`, where the selection drops the items that have gone.
 * Every change of the selection passes through `Select`, which updates the list of selected items,
 * the widget and the property in turn and raises the event last.
 */
#include "platform/ui/Selector.h"

#include <algorithm>

namespace Platform {

namespace {

bool Contains(const std::vector<Object>& items, const Object& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<Object> Without(std::vector<Object> items, const std::vector<Object>& others)
{
    std::erase_if(items, [&](const Object& item) { return Contains(others, item); });
    return items;
}

} // namespace

void ItemsControl::set_ItemsSource(std::shared_ptr<IObservableList> source)
{
    if (source == _source)
        return;
    _source = std::move(source);
    _sourceChanged.Reset();
    if (_source) {
        _sourceChanged = _source->CollectionChanged.Subscribe([this](const CollectionChange& change) {
            // An earlier subscriber may have changed the list again, so only a plain append is taken at its word.
            const bool isAppend = change.action == CollectionChange::Action::Add && change.index == _items.size() &&
                                  _source->size() == _items.size() + 1;
            // With 3 items held, an add at index 3 is appended if the source now has 4. If it has
            // 5, everything is read again.
            if (!isAppend)
                return ReadItems();
            const auto held = weak_from_this().lock();
            _items.push_back(_source->ItemAt(change.index));
            OnItemsChanged();
        });
    }
    ReadItems();
}

void ItemsControl::ReadItems()
{
    // Handlers run by `OnItemsChanged` may release the last owner of this control, so it holds
    // itself until the end.
    const auto held = weak_from_this().lock();
    std::vector<Object> items(_source ? _source->size() : 0);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = _source->ItemAt(i);
    // The swap comes after all items are read, so an error while reading leaves the old items in
    // place.
    _items.swap(items);
    OnItemsChanged();
}

std::optional<std::size_t> ItemsControl::IndexOf(const Object& item) const
{
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found == _items.end() ? std::nullopt : std::optional<std::size_t>(found - _items.begin());
}

const DependencyProperty<Object> Selector::SelectedItemProperty("SelectedItem", {}, &Selector::OnSelectedItemChanged);

void Selector::set_SelectedItem(Object item)
{
    Select(!item.IsNull() && IndexOf(item) ? std::vector<Object>(1, item) : std::vector<Object>(), false);
}

void Selector::OnSelectedItemChanged()
{
    // This is also how the `SetValue` in `Select` ends, as the property then matches the selection
    // already.
    if (SelectedItem() == FirstSelected())
        return;
    set_SelectedItem(SelectedItem());
    // Setting an unknown item while nothing is selected changes no selection, so `Select` returns
    // early and the property must be put back to null here.
    SetValue(SelectedItemProperty, FirstSelected());
}

bool Selector::IsItemSelected(const Object& item) const
{
    return Contains(_selection, item);
}

void Selector::OnItemsChanged()
{
    auto remaining = _selection;
    std::erase_if(remaining, [this](const Object& item) { return !IndexOf(item); });
    Select(std::move(remaining), false);
}

// Each step may run handlers that select again, so each reads the selection afresh.
void Selector::Select(std::vector<Object> items, bool isUserChoice)
{
    // Order counts: going from a, b to b, a passes this test and makes b the `SelectedItem`, but
    // raises no `SelectionChanged`.
    if (items == _selection)
        return;
    const auto held = weak_from_this().lock();
    auto changed = Without(_selection, items);
    std::ranges::move(Without(items, _selection), std::back_inserter(changed));
    _selection = std::move(items);

    _selectedItems->ClearItems();
    for (const Object& item : std::vector(_selection))
        _selectedItems->Add(item);
    ShowSelection();
    for (const Object& item : changed)
        OnItemSelectionChanged(item, IsItemSelected(item));
    SetValue(SelectedItemProperty, FirstSelected());

    // Compares with what handlers were last told, not with the selection at the start of this
    // call. If a callback turns a change from a to b into c, the inner call reports c added and a
    // removed, and the outer one finds nothing left to report.
    SelectionChangedEventArgs args{
        {this}, Without(_selection, _announced), Without(_announced, _selection), isUserChoice};
    // Set before the event, so that a handler that selects again reports only its own difference.
    _announced = _selection;
    if (!args.AddedItems.empty() || !args.RemovedItems.empty())
        SelectionChanged.Raise(*this, args);
}

} // namespace Platform
