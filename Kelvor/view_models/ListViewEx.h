#pragma once

#include "platform/ui/ListView.h"

namespace Kelvor::Views {

/// A list of channels or targets whose selection and the items' `IsSelected` follow each other, whether or not the row
/// is in view. An item that the program marks is scrolled to.
///
/// Two lists can show one target. One that is collapsed takes no part, so that its old selection marks nothing.
class ListViewEx : public Platform::ListView {
protected:
    void PrepareContainerForItemOverride(Platform::SelectorItem& container, const Platform::Object& item) override;
    void OnItemsChanged() override;
    void OnItemSelectionChanged(const Platform::Object& item, bool isSelected) override;

private:
    bool IsCollapsed() const;
    void FollowMark(const Platform::Object& item);

    Platform::Subscriptions _itemSubscriptions;
};

} // namespace Kelvor::Views
