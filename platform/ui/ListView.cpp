/*
 * Turns the user's choices into selections for a scrolling list and leaves containers, scrolling
 * and templates to a host, which is the list's visual child. A choice comes in at `OnItemChosen`,
 * becomes a new list of items and goes to `Select`, which calls back into `ShowSelection` so that
 * the host can follow. A change of the items reaches the host first and the selection after it.
 */
#include "platform/ui/ListView.h"

#include "platform/ui/detail/CellLayout.h"
#include "platform/ui/detail/ItemsHost.h"

#include <QWidget>

namespace Platform {

ListViewBase::ListViewBase(Flow flow) : Selector(new QWidget), _host(std::make_shared<ItemsHost>(flow == Flow::Tiles))
{
    InsertVisualChild(0, _host);
}

void ListViewBase::set_ItemTemplate(std::shared_ptr<DataTemplate> itemTemplate)
{
    _host->SetTemplate(std::move(itemTemplate));
}

void ListViewBase::set_Header(std::shared_ptr<UIElement> header)
{
    // `OnVisualChildrenChanged` reads `_header`, so the field is empty before the old header is
    // removed and filled before the new one is inserted.
    if (const auto previous = std::exchange(_header, nullptr))
        RemoveVisualChild(*previous);
    _header = std::move(header);
    if (_header)
        InsertVisualChild(0, _header);
}

void ListViewBase::set_PlaceholderText(const std::string& text)
{
    _host->SetPlaceholderText(text);
}

void ListViewBase::set_SelectionMode(ListViewSelectionMode mode)
{
    _selectionMode = mode;
    // Where a click selects nothing, it leaves the arrow keys with the list that the user is stepping through.
    _host->Widget().setFocusPolicy(mode == ListViewSelectionMode::None ? Qt::TabFocus : Qt::StrongFocus);
    // Keeps at most the first selected item: three items selected in `Extended` become one on a
    // change to `Single`, and none on a change to `None`.
    set_SelectedItem(mode == ListViewSelectionMode::None ? Object() : SelectedItem());
}

std::shared_ptr<SelectorItem> ListViewBase::ContainerFromItem(const Object& item) const
{
    return _host->ContainerOf(item);
}

std::shared_ptr<SelectorItem> ListViewBase::ContainerFromIndex(std::size_t index) const
{
    return index < Items().size() ? ContainerFromItem(Items()[index]) : nullptr;
}

std::vector<std::shared_ptr<SelectorItem>> ListViewBase::Containers() const
{
    return _host->Realized();
}

void ListViewBase::ScrollIntoView(const Object& item, ScrollIntoViewAlignment alignment)
{
    _host->ScrollIntoView(item, alignment);
}

void ListViewBase::PrepareContainerForItemOverride(SelectorItem& container, const Object& item)
{
    container.set_IsSelected(IsItemSelected(item));
}

void ListViewBase::ClearContainerForItemOverride(SelectorItem& container, const Object&)
{
    container.ItemSubscriptions.Clear();
}

void ListViewBase::SetItemSelected(const Object& item, bool isSelected)
{
    if (isSelected == IsItemSelected(item) || _selectionMode == ListViewSelectionMode::None ||
        (isSelected && !IndexOf(item)))
        return;
    // Outside `Extended` this starts from nothing, so selecting an item replaces the old one and
    // deselecting it leaves the selection empty.
    auto selection = _selectionMode == ListViewSelectionMode::Extended ? Selection() : std::vector<Object>();
    if (isSelected)
        selection.push_back(item);
    else
        std::erase(selection, item);
    Select(std::move(selection), false);
}

void ListViewBase::OnItemChosen(const Object& item, bool withControl, bool withShift)
{
    const bool isExtended = _selectionMode == ListViewSelectionMode::Extended;
    // Shift needs an anchor that is still in the list. Without one, the choice sets a new anchor,
    // as a choice without Shift does.
    const auto anchor = isExtended && withShift ? IndexOf(_rangeAnchor) : std::nullopt;
    std::vector<Object> selection;
    if (anchor) {
        // Ends with the chosen item, from which the keys move on.
        const std::size_t chosen = IndexOf(item).value();
        // Leaves out the chosen item, which is added below. With the anchor at 2, choosing 5 gives
        // 2, 3, 4, 5, and choosing 0 gives 2, 1, 0. The anchor stays, so the next Shift choice
        // spans from the same item.
        for (std::size_t i = *anchor; i != chosen; i < chosen ? ++i : --i)
            selection.push_back(Items()[i]);
    } else if (isExtended) {
        _rangeAnchor = item;
        if (withControl)
            selection = Selection();
    }
    // With Ctrl, an item that was selected is taken out here. Otherwise nothing is erased and the
    // item goes to the end.
    if (std::erase(selection, item) == 0)
        selection.push_back(item);
    Select(std::move(selection), true);
}

void ListViewBase::OnItemsChanged()
{
    if (!_rangeAnchor.IsNull() && !IndexOf(_rangeAnchor))
        _rangeAnchor = {};
    // The host hears of the new items before the base prunes the selection, since that may call
    // `ShowSelection` and run handlers.
    _host->OnItemsChanged();
    Selector::OnItemsChanged();
}

void ListViewBase::ShowSelection()
{
    _host->ShowSelection();
}

void ListViewBase::OnVisualChildrenChanged()
{
    // The host stays in row 1 even without a header; row 0 is then empty.
    std::vector<CellLayout::Cell> cells{{_host, 1}};
    if (_header)
        cells.push_back({_header, 0});
    CellLayout::Of(*this).Define({{GridLength::Auto()}, {}}, {}, cells);
}

ListBox::ListBox()
{
    set_MinWidth(120);
}

void ListBox::OnItemChosen(const Object& item, bool withControl, bool withShift)
{
    if (!IsItemSelected(item))
        return ListView::OnItemChosen(item, withControl, withShift);
    // `Select` would return early for an unchanged selection, so the event is raised here by hand,
    // with both item lists empty.
    SelectionChangedEventArgs args{{this}, {}, {}, true};
    SelectionChanged.Raise(*this, args);
}

} // namespace Platform
