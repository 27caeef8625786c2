/*
 * Holds at most one visual child and lays it out in a single cell. Replacing the content removes
 * the old child before the new one goes in; null just empties the control, and setting the same
 * element again does nothing.
 */
#include "platform/ui/ContentControl.h"

#include "platform/ui/detail/CellLayout.h"

#include <QWidget>

namespace Platform {

ContentControl::ContentControl() : ContentControl(new QWidget) {}

ContentControl::ContentControl(QWidget* widget) : Control(widget) {}

std::shared_ptr<UIElement> ContentControl::Content() const
{
    return VisualChildren().empty() ? nullptr : VisualChildren().front();
}

void ContentControl::set_Content(std::shared_ptr<UIElement> content)
{
    if (content == Content())
        return;
    if (Content())
        RemoveVisualChild(*Content());
    if (content)
        InsertVisualChild(0, std::move(content));
}

void ContentControl::OnVisualChildrenChanged()
{
    std::vector<CellLayout::Cell> cells;
    if (Content())
        cells.push_back({Content()});
    CellLayout::Of(*this).Define({}, {}, cells);
}

} // namespace Platform
