#pragma once

#include "platform/ui/ContentControl.h"

namespace Platform {

/// The container of one item of a list. Its content is an instance of the list's template.
class SelectorItem : public ContentControl {
public:
    SelectorItem();

    /// Follows the list's selection; setting it selects or deselects the item.
    static const DependencyProperty<bool> IsSelectedProperty;
    bool IsSelected() const { return GetValue(IsSelectedProperty); }
    void set_IsSelected(bool isSelected) { SetValue(IsSelectedProperty, isSelected); }

    std::shared_ptr<UIElement> ContentTemplateRoot() const { return Content(); }
    /// Null while the container waits to be used again.
    const Object& Item() const { return _item; }

    /// For bindings to the item. They end before the container is prepared again or recycled.
    Subscriptions ItemSubscriptions;

protected:
    bool OnWidgetEvent(QEvent& event) override;

private:
    friend class ItemsHost;

    void OnIsSelectedChanged();

    Object _item;
    std::optional<std::size_t> _index; ///< as of the last layout; none while the container waits
};

} // namespace Platform
