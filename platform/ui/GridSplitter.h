#pragma once

#include "platform/ui/Brush.h"
#include "platform/ui/ContentControl.h"

namespace Platform {

class Grid;

/// Resizes the rows or columns of its grid when dragged or moved with the arrow keys; `Grid::ColumnDefinitionsChanged`
/// tells of it. Aligned to the right or bottom of a cell it resizes that cell's track; next to a proportional track
/// only the fixed one changes.
class GridSplitter : public ContentControl {
public:
    enum class GripperCursorType {
        Default = -1,
        Arrow,
        Cross,
        Custom,
        Hand,
        Help,
        IBeam,
        SizeAll,
        SizeNortheastSouthwest,
        SizeNorthSouth,
        SizeNorthwestSoutheast,
        SizeWestEast,
        UniversalNo,
        UpArrow,
        Wait
    };
    enum class GridResizeDirection { Auto, Columns, Rows };
    enum class GridResizeBehavior { BasedOnAlignment, CurrentAndNext, PreviousAndCurrent, PreviousAndNext };
    enum class SplitterCursorBehavior { ChangeOnSplitterHover, ChangeOnGripperHover };

    GridSplitter();

    static const DependencyProperty<GripperCursorType> GripperCursorProperty;
    GripperCursorType GripperCursor() const { return GetValue(GripperCursorProperty); }
    void set_GripperCursor(GripperCursorType value) { SetValue(GripperCursorProperty, value); }

    static const DependencyProperty<GridResizeDirection> ResizeDirectionProperty;
    GridResizeDirection ResizeDirection() const { return GetValue(ResizeDirectionProperty); }
    void set_ResizeDirection(GridResizeDirection value) { SetValue(ResizeDirectionProperty, value); }

    static const DependencyProperty<GridResizeBehavior> ResizeBehaviorProperty;
    GridResizeBehavior ResizeBehavior() const { return GetValue(ResizeBehaviorProperty); }
    void set_ResizeBehavior(GridResizeBehavior value) { SetValue(ResizeBehaviorProperty, value); }

    /// The gripper fills the splitter, so both behaviours look the same.
    static const DependencyProperty<SplitterCursorBehavior> CursorBehaviorProperty;
    SplitterCursorBehavior CursorBehavior() const { return GetValue(CursorBehaviorProperty); }
    void set_CursorBehavior(SplitterCursorBehavior value) { SetValue(CursorBehaviorProperty, value); }

    /// The colour of the line.
    static const DependencyProperty<std::shared_ptr<Brush>> GripperForegroundProperty;
    std::shared_ptr<Brush> GripperForeground() const { return GetValue(GripperForegroundProperty); }
    void set_GripperForeground(std::shared_ptr<Brush> value) { SetValue(GripperForegroundProperty, std::move(value)); }

    /// Shown in place of the line.
    static const DependencyProperty<std::shared_ptr<UIElement>> ElementProperty;
    std::shared_ptr<UIElement> Element() const { return GetValue(ElementProperty); }
    void set_Element(std::shared_ptr<UIElement> value) { SetValue(ElementProperty, std::move(value)); }

    /// How many ancestors lie between the splitter and the grid that it resizes.
    static const DependencyProperty<int> ParentLevelProperty;
    int ParentLevel() const { return GetValue(ParentLevelProperty); }
    void set_ParentLevel(int value) { SetValue(ParentLevelProperty, value); }

    /// Only stored: the program has no cursor resources, and `Custom` shows the default cursor.
    static const DependencyProperty<int> GripperCustomCursorResourceProperty;
    int GripperCustomCursorResource() const { return GetValue(GripperCustomCursorResourceProperty); }
    void set_GripperCustomCursorResource(int value) { SetValue(GripperCustomCursorResourceProperty, value); }

protected:
    bool OnWidgetEvent(QEvent& event) override;

private:
    /// The two tracks being resized, as they were when the move began.
    struct Tracks {
        std::weak_ptr<Grid> grid;
        bool areColumns = true;
        std::vector<double> lengths;
        std::size_t before = 0, after = 0;
    };

    bool ResizesColumns() const;
    std::optional<Tracks> FindTracks();
    static void Resize(const Tracks& tracks, double distance);
    void FollowMouse(const QMouseEvent& event);
    bool FollowKey(int key);
    void OnElementChanged();
    void Paint();

    std::optional<Tracks> _dragged;
    Point _dragStart;
};

} // namespace Platform
