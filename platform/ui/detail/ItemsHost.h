#pragma once

#include "platform/ui/ListView.h"

#include <QPoint>
#include <QSize>

class QKeyEvent;

namespace Platform {

class TextBlock;

/// The scroll viewer of a list or grid view: makes, places and recycles the containers.
///
/// Changes only mark the host as out of date; `Arrange` alone touches containers, on a copy of the items in view. So a
/// handler may change the list at any moment, and at worst causes one more pass.
class ItemsHost final : public ScrollViewer {
public:
    using Containers = std::vector<std::shared_ptr<SelectorItem>>;

    explicit ItemsHost(bool hasTiles);

    void SetTemplate(std::shared_ptr<DataTemplate> itemTemplate);
    void SetPlaceholderText(const std::string& text);
    void OnItemsChanged();
    void ShowSelection();
    void ScrollIntoView(Object item, ScrollIntoViewAlignment alignment);

    /// In the items' order.
    Containers Realized() const;
    std::shared_ptr<SelectorItem> ContainerOf(const Object& item) const;

    void OnContainerSelected(SelectorItem& container);
    /// Acts on the user's choice of an item. It is a copy, as the list may change meanwhile.
    void Choose(Object item, Qt::KeyboardModifiers modifiers);

protected:
    bool OnWidgetEvent(QEvent& event) override;
    void OnApplyTemplate() override { InvalidateMeasure(); }
    void Arrange() override;
    /// Ends here: the list tells its parent itself if the size that it wishes for has changed.
    void InvalidateMeasure() override;
    std::vector<std::shared_ptr<UIElement>> ChildrenInTabOrder() const override;

private:
    class Area;

    /// The items from `first` up to, but without, `last`.
    struct Range {
        std::size_t first = 0, last = 0;
    };

    struct ScrollRequest {
        Object item;
        ScrollIntoViewAlignment alignment;
    };

    // ItemsHost.cpp: geometry and input.
    Area& ScrollArea() const;
    std::shared_ptr<ListViewBase> List() const;
    std::size_t Columns() const;
    int TopOf(std::size_t index) const;
    Range RangeNearViewport(std::size_t itemCount) const;
    void UpdateScrollBars(std::size_t itemCount);
    void Scroll(const ListViewBase& list);
    void MeasureItems(std::size_t itemCount);
    void PlaceContainers(std::size_t itemCount);
    void LoadMoreItems(const ListViewBase& list);
    bool OnKeyPress(const QKeyEvent& event);

    // ItemsHost.Containers.cpp: which container shows which item.
    void Realize(ListViewBase& list);
    Containers MatchContainers(const std::vector<Object>& items) const;
    std::shared_ptr<SelectorItem> TakeFreeContainer();
    void Prepare(ListViewBase& list, const std::shared_ptr<SelectorItem>& container, const Object& item,
                 std::size_t index);
    void Recycle(ListViewBase& list, const std::shared_ptr<SelectorItem>& container);

    const bool _hasTiles;
    std::shared_ptr<DataTemplate> _template;
    std::shared_ptr<TextBlock> _placeholder;
    Containers _containers; ///< realized or waiting
    QSize _itemSize;        ///< invalid until a container has been measured
    std::optional<ScrollRequest> _scrollRequest;
    QPoint _announcedOffset;
    bool _isOutOfDate = false;
    bool _isScheduled = false;
    bool _isArranging = false;
    bool _itemsHaveChanged = false;
    bool _isLoadingItems = false;
    Lifetime _lifetime;
    Subscription _thawed;
};

} // namespace Platform
