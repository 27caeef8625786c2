/*
 * Keeps the list's selection and the IsSelected marks of its targets equal in both directions. A
 * change of selection is written to the target, and a change of the mark comes back through the
 * subscriptions to FollowMark. The comparison there stops the two from triggering each other
 * endlessly. Items must be targets, as TargetOf's result is used unchecked.
 */
#include "Kelvor/view_models/ListViewEx.h"

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include <algorithm>

using namespace Platform;

namespace Kelvor::Views {
namespace {

std::shared_ptr<IntegrationTarget> TargetOf(const Object& item)
{
    return item.As<std::shared_ptr<IntegrationTarget>>();
}

} // namespace

void ListViewEx::PrepareContainerForItemOverride(SelectorItem& container, const Object& item)
{
    ListView::PrepareContainerForItemOverride(container, item);
    // They can differ only if the list was collapsed when the mark changed.
    if (!IsCollapsed() && IsItemSelected(item) != TargetOf(item)->IsSelected())
        SetItemSelected(item, TargetOf(item)->IsSelected());
}

void ListViewEx::OnItemsChanged()
{
    ListView::OnItemsChanged();
    // Drops the subscriptions to the former items, and keeps items that remain from being
    // subscribed twice.
    _itemSubscriptions.Clear();
    for (const Object& item : Items()) {
        const auto target = TargetOf(item);
        // The target's event holds this callback, so a shared pointer to the target in it would
        // keep the target alive forever.
        _itemSubscriptions +=
            target->PropertyChanged.Subscribe([this, weak = std::weak_ptr(target)](std::string_view name) {
                if (name == "IsSelected")
                    FollowMark(Object(weak.lock()));
            });
    }
    // Brings the first marked item into view; other marked ones are selected when their rows are
    // prepared.
    const auto marked = std::ranges::find_if(Items(), [](const Object& item) { return TargetOf(item)->IsSelected(); });
    if (marked != Items().end())
        FollowMark(Object(*marked));
}

void ListViewEx::OnItemSelectionChanged(const Object& item, bool isSelected)
{
    if (!IsCollapsed())
        TargetOf(item)->set_IsSelected(isSelected);
}

bool ListViewEx::IsCollapsed() const
{
    // A list is also hidden when a panel around it is collapsed, so the ancestors count too.
    for (const UIElement* element = this; element; element = element->Parent()) {
        if (element->Visibility() == Visibility::Collapsed)
            return true;
    }
    return false;
}

void ListViewEx::FollowMark(const Object& item)
{
    const bool isMarked = TargetOf(item)->IsSelected();
    // After the user's own choice the two already agree, so the list does not scroll under the
    // pointer.
    if (IsCollapsed() || isMarked == IsItemSelected(item))
        return;
    SetItemSelected(item, isMarked);
    if (isMarked)
        ScrollIntoView(item);
}

} // namespace Kelvor::Views
