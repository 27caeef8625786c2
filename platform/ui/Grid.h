#pragma once

#include "platform/ui/Panel.h"

namespace Platform {

struct RowDefinition {
    GridLength Height{1, GridUnitType::Star};
    double MinHeight = 0;
};

struct ColumnDefinition {
    GridLength Width{1, GridUnitType::Star};
    double MinWidth = 0;

    bool operator==(const ColumnDefinition&) const = default;
};

/// Places its children in rows and columns; without definitions there is one of each. Children may share a cell, the
/// later one lying on top.
class Grid : public Panel {
public:
    Grid();

    const std::vector<RowDefinition>& RowDefinitions() const { return _rows; }
    void set_RowDefinitions(std::vector<RowDefinition> rows);
    const std::vector<ColumnDefinition>& ColumnDefinitions() const { return _columns; }
    void set_ColumnDefinitions(std::vector<ColumnDefinition> columns);
    void SetRowHeight(std::size_t row, GridLength height);
    void SetColumnWidth(std::size_t column, GridLength width);
    void set_RowSpacing(double spacing);
    void set_ColumnSpacing(double spacing);

    double ActualRowHeight(std::size_t row) const;
    double ActualColumnWidth(std::size_t column) const;

    static int GetRow(const UIElement& child) { return child._vertical.track; }
    static int GetColumn(const UIElement& child) { return child._horizontal.track; }
    static void SetRow(UIElement& child, int row) { Place(child, child._vertical.track, row); }
    static void SetColumn(UIElement& child, int column) { Place(child, child._horizontal.track, column); }
    static void SetColumnSpan(UIElement& child, int columns) { Place(child, child._horizontal.span, columns); }

    /// Raised after any change of `ColumnDefinitions`, a splitter's included, so that other grids can follow.
    ElementEvent<RoutedEventArgs> ColumnDefinitionsChanged;

protected:
    void OnVisualChildrenChanged() override;
    std::vector<std::shared_ptr<UIElement>> ChildrenInTabOrder() const override;

private:
    static void Place(UIElement& child, int& field, int value);

    std::vector<RowDefinition> _rows;
    std::vector<ColumnDefinition> _columns;
};

} // namespace Platform
