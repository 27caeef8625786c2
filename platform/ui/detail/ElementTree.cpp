/*
 * Walks element trees to load, unload, list and quiet them. Loading has two passes: `RaiseLoading`
 * goes down the tree and marks elements as loaded, then `Load` raises `Loaded` from the list it
 * collected, children before parents.
 */
#include "platform/ui/detail/ElementTree.h"

#include "platform/ui/Flyout.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QWidget>

namespace Platform {

// Handlers may change the tree, so every walk goes over copies of the child lists.

void ElementTree::Load(UIElement& root)
{
    Elements loaded;
    RaiseLoading(root, loaded);
    for (const auto& element : loaded) {
        // An earlier handler may have unloaded this element again.
        if (element->_isLoaded)
            element->Raise(element->Loaded);
    }
}

void ElementTree::RaiseLoading(UIElement& element, Elements& loaded)
{
    if (element._isLoaded)
        return;
    // Keeps the element alive even if a handler removes it from the tree.
    const auto held = element.shared_from_this();
    // The template is applied once in an element's life, not at every load.
    if (!std::exchange(element._hasTemplate, true))
        element.OnApplyTemplate();
    element.Raise(element.Loading);
    element._isLoaded = true;
    for (const auto& child : Elements(element._children)) {
        // Skips a child that a handler has meanwhile moved elsewhere.
        if (child->_parent == &element)
            RaiseLoading(*child, loaded);
    }
    loaded.push_back(held);
}

void ElementTree::Unload(UIElement& root)
{
    // Cleared before any handler runs, so a nested call for the same element ends here.
    if (!std::exchange(root._isLoaded, false))
        return;
    for (const auto& child : Elements(root._children))
        Unload(*child);
    root.Raise(root.Unloaded);
}

ElementTree::Elements ElementTree::InReadingOrder(UIElement& root)
{
    // A collapsed element hides its whole subtree from the walk.
    if (root._visibility == Visibility::Collapsed)
        return {};
    Elements elements{root.shared_from_this()};
    for (const auto& child : root.ChildrenInTabOrder())
        std::ranges::move(InReadingOrder(*child), std::back_inserter(elements));
    return elements;
}

ElementTree::Elements ElementTree::TabStops(UIElement& root)
{
    Elements elements = InReadingOrder(root);
    std::erase_if(elements, [](const auto& element) { return !element->IsTabStop() || !element->IsEnabled(); });
    return elements;
}

bool ElementTree::HasFocus(const UIElement& root)
{
    return root._widget.isAncestorOf(root._widget.window()->focusWidget());
}

void ElementTree::EndInteraction(UIElement& root)
{
    // The commit is not limited to a tree, so it must be skipped when the edited box lies outside
    // this one.
    if (HasFocus(root))
        TextInput::CommitEditedBox();
    EndDragsAndFlyouts(root);
}

void ElementTree::EndDragsAndFlyouts(UIElement& element)
{
    element.EndPointerCapture();
    if (element._flyout)
        element._flyout->Hide();
    for (const auto& child : Elements(element._children))
        EndDragsAndFlyouts(*child);
}

} // namespace Platform
