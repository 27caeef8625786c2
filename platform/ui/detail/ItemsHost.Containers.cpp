/*
 * Shows a list's items in a small set of reusable containers. `Realize` takes the items near the
 * viewport, keeps the containers that already show one of them, recycles the rest, and prepares
 * free or new containers for what is missing. A container is in use exactly while its `_index` has
 * a value; `Prepare` sets it and `Recycle` clears it, and the other methods go by that. Containers
 * stay in `_containers` with their content loaded, so later items only need rebinding.
 */
#include "platform/ui/detail/ItemsHost.h"

#include "platform/ui/TextBlock.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/detail/ElementTree.h"

#include <QWidget>

#include <algorithm>

namespace Platform {

namespace {

/// Half of the gap between two tiles.
constexpr double TilePadding = 2;

// The row for lists without a template. Its text follows the data context, and an item that is not
// a string shows as empty. The subscription lives as long as the text block.
std::shared_ptr<UIElement> MakeTextRow()
{
    auto text = std::make_shared<TextBlock>();
    text->set_Padding({10, 5, 16, 5});
    text->KeepAlive(
        std::make_shared<Subscription>(text->DataContextChanged.Subscribe([](UIElement& sender, auto& args) {
            const auto* item = args.NewValue.template GetIf<std::string>();
            static_cast<TextBlock&>(sender).set_Text(item ? *item : "");
        })));
    return text;
}

std::shared_ptr<IDataTemplateExtension> BindingsOf(const SelectorItem& container)
{
    const auto root = container.ContentTemplateRoot();
    return root ? DataTemplate::GetExtensionInstance(*root) : nullptr;
}

} // namespace

void ItemsHost::SetTemplate(std::shared_ptr<DataTemplate> itemTemplate)
{
    // Containers keep the content made from the old template, and `Prepare` loads content only
    // into empty ones.
    if (!_containers.empty())
        throw InvalidOperationError("A list's template cannot be changed once it has shown an item.");
    _template = std::move(itemTemplate);
}

// A sorted copy, so callers can recycle containers or change their indices while looping over it.
ItemsHost::Containers ItemsHost::Realized() const
{
    Containers realized;
    std::ranges::copy_if(_containers, std::back_inserter(realized),
                         [](const auto& c) { return c->_index.has_value(); });
    std::ranges::sort(realized, {}, [](const auto& container) { return container->_index; });
    return realized;
}

std::shared_ptr<SelectorItem> ItemsHost::ContainerOf(const Object& item) const
{
    const auto found = std::ranges::find_if(_containers, [&](const auto& c) { return c->_index && c->_item == item; });
    return found == _containers.end() ? nullptr : *found;
}

void ItemsHost::ShowSelection()
{
    const auto list = List();
    for (const auto& container : list ? Realized() : Containers()) {
        // Selecting an earlier container may have run code that recycled this one since the copy
        // was made.
        if (container->_index)
            container->set_IsSelected(list->IsItemSelected(container->_item));
    }
}

void ItemsHost::OnContainerSelected(SelectorItem& container)
{
    if (const auto list = List())
        list->SetItemSelected(Object(container._item), container.IsSelected());
}

/// For each item the container that shows it now, or null.
ItemsHost::Containers ItemsHost::MatchContainers(const std::vector<Object>& items) const
{
    Containers matches(items.size());
    for (const auto& container : Realized()) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Each container takes the first equal item that is still free. Two equal items thus
            // keep two containers, in their order, and do not share one.
            if (!matches[i] && items[i] == container->_item) {
                matches[i] = container;
                break;
            }
        }
    }
    return matches;
}

void ItemsHost::Realize(ListViewBase& list)
{
    // Bindings that run again would overwrite what has been typed.
    if (_itemsHaveChanged && ElementTree::HasFocus(*this))
        TextInput::CommitEditedBox();
    // Reset before the work, so that a change made while items are being prepared is noticed by
    // the next pass.
    const bool rebinds = std::exchange(_itemsHaveChanged, false);

    const auto [first, last] = RangeNearViewport(list.Items().size());
    const std::vector<Object> items(list.Items().begin() + first, list.Items().begin() + last);
    const Containers kept = MatchContainers(items);

    // Recycling comes first so that its containers can be used again at once. With distinct items,
    // moving from 10–19 to 12–21 frees the containers of 10 and 11 for 20 and 21, while those of
    // 12–19 just have their index set.
    for (const auto& container : Realized()) {
        if (std::ranges::find(kept, container) == kept.end())
            Recycle(list, container);
    }
    // One item's error must not keep the others from being shown.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (kept[i] && !rebinds)
            kept[i]->_index = first + i;
        else
            ReportingErrors([&] { Prepare(list, kept[i] ? kept[i] : TakeFreeContainer(), items[i], first + i); });
    }
}

std::shared_ptr<SelectorItem> ItemsHost::TakeFreeContainer()
{
    // One that has not been hidden yet is the cheapest to use again.
    const auto free = std::ranges::min_element(
        _containers, {}, [](const auto& c) { return std::pair(c->_index.has_value(), c->Visibility()); });
    // Free containers sort before used ones, so if the first is in use, none is free.
    if (free != _containers.end() && !(*free)->_index)
        return *free;

    auto container = std::make_shared<SelectorItem>();
    container->set_Style(_hasTiles ? "Tile" : "Row");
    container->set_Visibility(Visibility::Collapsed);
    if (_hasTiles)
        container->set_Padding({TilePadding, TilePadding, TilePadding, TilePadding});
    _containers.push_back(container);
    InsertVisualChild(VisualChildren().size(), container);
    return container;
}

void ItemsHost::Prepare(ListViewBase& list, const std::shared_ptr<SelectorItem>& container, const Object& item,
                        std::size_t index)
{
    // A kept container that is bound again comes here without `Recycle`, so its old subscriptions
    // have to go now.
    container->ItemSubscriptions.Clear();
    container->_item = item;
    container->_index = index;
    container->set_DataContext(item);
    if (!container->Content())
        container->set_Content(_template ? _template->LoadContent() : MakeTextRow());
    list.PrepareContainerForItemOverride(*container, item);

    ContainerContentChangingEventArgs args{item, index, container};
    // The template's own bindings run before the event, so its handlers find them already applied.
    if (const auto bindings = BindingsOf(*container))
        bindings->ProcessBindings(args);
    list.ContainerContentChanging.Raise(list, args);
}

void ItemsHost::Recycle(ListViewBase& list, const std::shared_ptr<SelectorItem>& container)
{
    // Holds the item through the whole clean-up; the last argument marks the container as being
    // recycled.
    ContainerContentChangingEventArgs args{container->_item, *container->_index, container, true};
    ReportingErrors([&] {
        // Comes first, while the container still has its item, so that a pending edit is committed
        // to that item and not to the next.
        ElementTree::EndInteraction(*container);
        // The next item must not inherit the focus.
        if (ElementTree::HasFocus(*container))
            Focus();
        list.ContainerContentChanging.Raise(list, args);
        list.ClearContainerForItemOverride(*container, args.Item);
    });
    // From here on nothing depends on the handlers above having succeeded; the container must
    // become free in any case.
    container->ItemSubscriptions.Clear();
    if (const auto bindings = BindingsOf(*container))
        bindings->ResetTemplate();
    container->_index.reset();
    // Cleared before the selection flag, so that if deselecting reaches `OnContainerSelected`, the
    // real item stays selected in the list.
    container->_item = {};
    container->set_IsSelected(false);
    container->set_DataContext({});
}

} // namespace Platform
