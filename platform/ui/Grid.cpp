#include "platform/ui/Grid.h"

#include "platform/ui/detail/CellLayout.h"

#include <algorithm>

namespace Platform {

Grid::Grid()
{
    OnVisualChildrenChanged();
}

void Grid::set_RowDefinitions(std::vector<RowDefinition> rows)
{
    _rows = std::move(rows);
    OnVisualChildrenChanged();
}

void Grid::set_ColumnDefinitions(std::vector<ColumnDefinition> columns)
{
    if (columns == _columns)
        return;
    _columns = std::move(columns);
    OnVisualChildrenChanged();
    Raise(ColumnDefinitionsChanged);
}

void Grid::SetRowHeight(std::size_t row, GridLength height)
{
    _rows.at(row).Height = height;
    OnVisualChildrenChanged();
}

void Grid::SetColumnWidth(std::size_t column, GridLength width)
{
    auto columns = _columns;
    columns.at(column).Width = width;
    set_ColumnDefinitions(std::move(columns));
}

void Grid::set_RowSpacing(double spacing)
{
    CellLayout::Of(*this).setVerticalSpacing(qRound(spacing));
}

void Grid::set_ColumnSpacing(double spacing)
{
    CellLayout::Of(*this).setHorizontalSpacing(qRound(spacing));
}

double Grid::ActualRowHeight(std::size_t row) const
{
    CellLayout::Of(*this).activate();
    return CellLayout::Of(*this).cellRect(static_cast<int>(row), 0).height();
}

double Grid::ActualColumnWidth(std::size_t column) const
{
    CellLayout::Of(*this).activate();
    return CellLayout::Of(*this).cellRect(0, static_cast<int>(column)).width();
}

void Grid::Place(UIElement& child, int& field, int value)
{
    field = value;
    if (auto* grid = dynamic_cast<Grid*>(child.Parent()))
        grid->OnVisualChildrenChanged();
}

void Grid::OnVisualChildrenChanged()
{
    std::vector<CellLayout::Track> rows, columns;
    for (const auto& row : _rows)
        rows.push_back({row.Height, row.MinHeight});
    for (const auto& column : _columns)
        columns.push_back({column.Width, column.MinWidth});
    std::vector<CellLayout::Cell> cells;
    for (const auto& child : Children())
        cells.push_back({child, GetRow(*child), GetColumn(*child), child->_vertical.span, child->_horizontal.span});
    CellLayout::Of(*this).Define(std::move(rows), std::move(columns), cells);
    InvalidateMeasure();
}

std::vector<std::shared_ptr<UIElement>> Grid::ChildrenInTabOrder() const
{
    auto children = Children();
    std::ranges::stable_sort(children, {},
                             [](const auto& child) { return std::pair(GetRow(*child), GetColumn(*child)); });
    return children;
}

} // namespace Platform
