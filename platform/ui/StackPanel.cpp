/*
 * Stacks children as a grid with one row or column for each, sized to its content. The grid is
 * defined anew whenever the children or the orientation change.
 */
#include "platform/ui/StackPanel.h"

#include "platform/ui/detail/CellLayout.h"

namespace Platform {

void StackPanel::set_Orientation(Orientation orientation)
{
    _orientation = orientation;
    OnVisualChildrenChanged();
}

void StackPanel::set_Spacing(double spacing)
{
    CellLayout::Of(*this).setSpacing(qRound(spacing));
}

void StackPanel::OnVisualChildrenChanged()
{
    const bool isVertical = _orientation == Orientation::Vertical;
    // Only the direction of the stack gets tracks: three children in a vertical panel take rows 0
    // to 2, all in column 0.
    std::vector<CellLayout::Track> rows, columns;
    (isVertical ? rows : columns).assign(Children().size(), {GridLength::Auto()});
    std::vector<CellLayout::Cell> cells;
    for (int i = 0; i < std::ssize(Children()); ++i)
        cells.push_back({Children()[i], isVertical ? i : 0, isVertical ? 0 : i});
    CellLayout::Of(*this).Define(std::move(rows), std::move(columns), cells);
    InvalidateMeasure();
}

} // namespace Platform
