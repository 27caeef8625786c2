/*
 * Connects a container with the host of its list, telling it of changes of `IsSelected` and of
 * presses of the left button.
 */
#include "platform/ui/SelectorItem.h"

#include "platform/ui/Theme.h"
#include "platform/ui/detail/ItemsHost.h"

#include <QMouseEvent>
#include <QWidget>

namespace Platform {

const DependencyProperty<bool> SelectorItem::IsSelectedProperty("IsSelected", false,
                                                                &SelectorItem::OnIsSelectedChanged);

SelectorItem::SelectorItem() = default;

void SelectorItem::OnIsSelectedChanged()
{
    SetStyleFlag(Widget(), "selected", IsSelected());
    // A container that waits to be used again has no index, so a change of its flag leaves the
    // host alone.
    if (auto* host = dynamic_cast<ItemsHost*>(Parent()); host && _index)
        host->OnContainerSelected(*this);
}

bool SelectorItem::OnWidgetEvent(QEvent& event)
{
    if (ContentControl::OnWidgetEvent(event))
        return true;
    // Qt sends a double click in place of the second press, so both count as a choice.
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return false;
    const auto& press = static_cast<QMouseEvent&>(event);
    if (auto* host = dynamic_cast<ItemsHost*>(Parent()); host && _index && press.button() == Qt::LeftButton)
        host->Choose(_item, press.modifiers());
    // Also false after a choice, so that the press is not held back from further handling.
    return false;
}

} // namespace Platform
