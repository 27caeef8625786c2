#include "platform/ui/GridSplitter.h"

#include "platform/ui/Grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace Platform {

namespace {

constexpr double LeastTrackLength = 24;
constexpr double KeyStep = 8;

class SplitterWidget final : public QWidget {
public:
    QSize sizeHint() const override { return {9, 9}; }
};

Qt::CursorShape ShapeOf(GridSplitter::GripperCursorType type, bool resizesColumns)
{
    const Qt::CursorShape usual = resizesColumns ? Qt::SplitHCursor : Qt::SplitVCursor;
    const Qt::CursorShape shapes[] = {usual,
                                      Qt::ArrowCursor,
                                      Qt::CrossCursor,
                                      usual,
                                      Qt::PointingHandCursor,
                                      Qt::WhatsThisCursor,
                                      Qt::IBeamCursor,
                                      Qt::SizeAllCursor,
                                      Qt::SizeBDiagCursor,
                                      Qt::SizeVerCursor,
                                      Qt::SizeFDiagCursor,
                                      Qt::SizeHorCursor,
                                      Qt::ForbiddenCursor,
                                      Qt::UpArrowCursor,
                                      Qt::WaitCursor};
    const auto index = static_cast<std::size_t>(static_cast<int>(type) + 1);
    return index < std::size(shapes) ? shapes[index] : usual;
}

/// A grid's rows or its columns.
struct Axis {
    std::size_t Count() const { return areColumns ? grid.ColumnDefinitions().size() : grid.RowDefinitions().size(); }
    double ActualLength(std::size_t i) const
    {
        return areColumns ? grid.ActualColumnWidth(i) : grid.ActualRowHeight(i);
    }

    bool IsStar(std::size_t i) const
    {
        return i < Count() &&
               (areColumns ? grid.ColumnDefinitions()[i].Width : grid.RowDefinitions()[i].Height).IsStar();
    }

    double Minimum(std::size_t i) const
    {
        return std::max(LeastTrackLength,
                        areColumns ? grid.ColumnDefinitions()[i].MinWidth : grid.RowDefinitions()[i].MinHeight);
    }

    void Set(std::size_t i, GridLength length) const
    {
        areColumns ? grid.SetColumnWidth(i, length) : grid.SetRowHeight(i, length);
    }

    Grid& grid;
    bool areColumns;
};

} // namespace

const DependencyProperty<GridSplitter::GripperCursorType>
    GridSplitter::GripperCursorProperty("GripperCursor", GripperCursorType::Default);
const DependencyProperty<GridSplitter::GridResizeDirection> GridSplitter::ResizeDirectionProperty("ResizeDirection");
const DependencyProperty<GridSplitter::GridResizeBehavior> GridSplitter::ResizeBehaviorProperty("ResizeBehavior");
const DependencyProperty<GridSplitter::SplitterCursorBehavior> GridSplitter::CursorBehaviorProperty("CursorBehavior");
const DependencyProperty<std::shared_ptr<Brush>> GridSplitter::GripperForegroundProperty("GripperForeground");
const DependencyProperty<std::shared_ptr<UIElement>> GridSplitter::ElementProperty("Element", nullptr,
                                                                                   &GridSplitter::OnElementChanged);
const DependencyProperty<int> GridSplitter::ParentLevelProperty("ParentLevel");
const DependencyProperty<int> GridSplitter::GripperCustomCursorResourceProperty("GripperCustomCursorResource");

GridSplitter::GridSplitter() : ContentControl(new SplitterWidget)
{
    Widget().setFocusPolicy(Qt::TabFocus);
    Widget().setAttribute(Qt::WA_Hover);
}

bool GridSplitter::ResizesColumns() const
{
    if (ResizeDirection() != GridResizeDirection::Auto)
        return ResizeDirection() == GridResizeDirection::Columns;
    return ActualWidth() <= ActualHeight();
}

std::optional<GridSplitter::Tracks> GridSplitter::FindTracks()
{
    UIElement* inGrid = this;
    for (int level = 0; level < ParentLevel() && inGrid->Parent(); ++level)
        inGrid = inGrid->Parent();
    const auto grid = inGrid->Parent() ? inGrid->Parent()->As<Grid>() : nullptr;
    if (!grid)
        return std::nullopt;

    using enum GridResizeBehavior;
    const Axis axis{*grid, ResizesColumns()};
    GridResizeBehavior behavior = ResizeBehavior();
    if (behavior == BasedOnAlignment) {
        const bool isAtStart = axis.areColumns ? HorizontalAlignment() == HorizontalAlignment::Left
                                               : VerticalAlignment() == VerticalAlignment::Top;
        const bool isAtEnd = axis.areColumns ? HorizontalAlignment() == HorizontalAlignment::Right
                                             : VerticalAlignment() == VerticalAlignment::Bottom;
        behavior = isAtStart ? PreviousAndCurrent : isAtEnd ? CurrentAndNext : PreviousAndNext;
    }
    const std::size_t current = axis.areColumns ? Grid::GetColumn(*inGrid) : Grid::GetRow(*inGrid);
    Tracks tracks{grid,
                  axis.areColumns,
                  {},
                  behavior == CurrentAndNext ? current : current - 1,
                  behavior == PreviousAndCurrent ? current : current + 1};
    if (tracks.before >= axis.Count())
        return std::nullopt;
    for (std::size_t i = 0; i < axis.Count(); ++i)
        tracks.lengths.push_back(axis.ActualLength(i));
    return tracks;
}

void GridSplitter::Resize(const Tracks& tracks, double distance)
{
    const auto grid = tracks.grid.lock();
    if (!grid)
        return;
    const Axis axis{*grid, tracks.areColumns};
    const auto& [_, areColumns, lengths, before, after] = tracks;
    if (axis.Count() != lengths.size())
        return;

    // Between two fixed tracks, as in a table, the later one is pushed along and keeps its length.
    const bool nextGivesWay = after < axis.Count() && (axis.IsStar(before) || axis.IsStar(after));
    if (nextGivesWay)
        distance = std::min(distance, std::max(0.0, lengths[after] - axis.Minimum(after)));
    distance = std::max(distance, std::min(0.0, axis.Minimum(before) - lengths[before]));

    if (!nextGivesWay || !axis.IsStar(before)) {
        axis.Set(before, GridLength(lengths[before] + distance));
    } else if (!axis.IsStar(after)) {
        axis.Set(after, GridLength(lengths[after] - distance));
    } else {
        for (std::size_t i = 0; i < axis.Count(); ++i) {
            if (axis.IsStar(i))
                axis.Set(i, GridLength(lengths[i] + (i == before  ? distance
                                                     : i == after ? -distance
                                                                  : 0),
                                       GridUnitType::Star));
        }
    }
}

void GridSplitter::OnElementChanged()
{
    set_Content(Element());
}

bool GridSplitter::OnWidgetEvent(QEvent& event)
{
    const bool isUsed = ContentControl::OnWidgetEvent(event);
    switch (event.type()) {
    case QEvent::Enter:
        Widget().setCursor(ShapeOf(GripperCursor(), ResizesColumns()));
        return isUsed;
    case QEvent::Paint:
        Paint();
        return isUsed;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        FollowMouse(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::KeyPress:
        return FollowKey(static_cast<QKeyEvent&>(event).key());
    default:
        return isUsed;
    }
}

void GridSplitter::FollowMouse(const QMouseEvent& event)
{
    const Point position{event.scenePosition().x(), event.scenePosition().y()};
    if (event.type() != QEvent::MouseMove) {
        const bool startsDrag = event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton;
        _dragged = startsDrag ? FindTracks() : std::nullopt;
        _dragStart = position;
    } else if (_dragged) {
        Resize(*_dragged, _dragged->areColumns ? position.X - _dragStart.X : position.Y - _dragStart.Y);
    }
}

bool GridSplitter::FollowKey(int key)
{
    const auto tracks = FindTracks();
    if (!tracks)
        return false;
    const bool isBack = key == (tracks->areColumns ? Qt::Key_Left : Qt::Key_Up);
    if (!isBack && key != (tracks->areColumns ? Qt::Key_Right : Qt::Key_Down))
        return false;
    Resize(*tracks, isBack ? -KeyStep : KeyStep);
    return true;
}

void GridSplitter::Paint()
{
    QWidget& widget = Widget();
    const bool isInUse = widget.hasFocus() || widget.underMouse() || _dragged;
    if (Element() && !isInUse)
        return;
    QColor color = widget.palette().color(isInUse ? QPalette::Link : QPalette::Mid);
    if (const auto brush = GripperForeground(); brush && !isInUse)
        color = QColor(brush->Color.R, brush->Color.G, brush->Color.B, brush->Color.A);
    const int thickness = isInUse ? 2 : 1;
    QPainter(&widget).fillRect(ResizesColumns() ? QRect(widget.width() / 2, 0, thickness, widget.height())
                                                : QRect(0, widget.height() / 2, widget.width(), thickness),
                               color);
}

} // namespace Platform
