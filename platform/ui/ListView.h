#pragma once

#include "platform/ui/DataTemplate.h"
#include "platform/ui/ScrollViewer.h"
#include "platform/ui/Selector.h"
#include "platform/ui/SelectorItem.h"

namespace Platform {

class ItemsHost;

enum class ListViewSelectionMode { None, Single, Extended };
enum class ScrollIntoViewAlignment { Default, Leading };

/// A scrolling list that has containers only for the items in or near its viewport, all of one size, and asks a source
/// that is an `ISupportIncrementalLoading` for more when its end comes into view.
///
/// `Items` and the selection change at once; the containers follow before the next paint, or at `UpdateLayout`. When
/// the items are replaced, a container whose item is still there keeps it and only runs its bindings again.
class ListViewBase : public Selector {
public:
    /// Set before the first item is shown. Without one, items that are texts are shown as such.
    void set_ItemTemplate(std::shared_ptr<DataTemplate> itemTemplate);
    /// Stays above the items as they scroll.
    const std::shared_ptr<UIElement>& Header() const { return _header; }
    void set_Header(std::shared_ptr<UIElement> header);
    /// Shown while there are no items.
    void set_PlaceholderText(const std::string& text);
    /// `Single` by default. In `Extended`, Ctrl and Shift add to the selection.
    ListViewSelectionMode SelectionMode() const { return _selectionMode; }
    void set_SelectionMode(ListViewSelectionMode mode);

    /// Null if the item is not realized.
    std::shared_ptr<SelectorItem> ContainerFromItem(const Object& item) const;
    std::shared_ptr<SelectorItem> ContainerFromIndex(std::size_t index) const;
    /// Those that show an item, in the items' order.
    std::vector<std::shared_ptr<SelectorItem>> Containers() const;

    /// Does nothing if the item is wholly in view or not in the list. `Default` scrolls as little as possible,
    /// `Leading` brings the item to the top.
    void ScrollIntoView(const Object& item, ScrollIntoViewAlignment alignment = ScrollIntoViewAlignment::Default);

    /// Raised after a container's bindings have run, and with `InRecycleQueue` before it gives up its item.
    ElementEvent<ContainerContentChangingEventArgs> ContainerContentChanging;

protected:
    enum class Flow { Rows, Tiles };

    explicit ListViewBase(Flow flow);

    virtual void PrepareContainerForItemOverride(SelectorItem& container, const Object& item);
    virtual void ClearContainerForItemOverride(SelectorItem& container, const Object& item);
    /// Selects or deselects any item of the list, realized or not, as far as the selection mode allows.
    void SetItemSelected(const Object& item, bool isSelected);
    /// The user has clicked the item or moved to it with a key.
    virtual void OnItemChosen(const Object& item, bool withControl, bool withShift);

    void OnItemsChanged() override;
    void ShowSelection() override;
    void OnVisualChildrenChanged() override;

private:
    friend class ItemsHost;

    std::shared_ptr<ItemsHost> _host;
    std::shared_ptr<UIElement> _header;
    ListViewSelectionMode _selectionMode = ListViewSelectionMode::Single;
    Object _rangeAnchor;
};

/// One item to a row.
class ListView : public ListViewBase {
public:
    ListView() : ListViewBase(Flow::Rows) {}
};

/// As many items to a row as fit, each taking 4 pixels more than its content in both directions.
class GridView : public ListViewBase {
public:
    GridView() : ListViewBase(Flow::Tiles) {}
};

/// A short list of choices, as high as its items. Choosing the selected item again also raises `SelectionChanged`,
/// with nothing added or removed.
class ListBox : public ListView {
public:
    ListBox();

protected:
    void OnItemChosen(const Object& item, bool withControl, bool withShift) override;
};

} // namespace Platform
