/*
 * Translates rows, columns and cells into Qt's grid layout. `Define` turns each track into a
 * stretch factor and a minimum length, and wraps each element in an `ElementItem` that knows how
 * far its size may press on its tracks. Qt then asks the items for their sizes, divides the room,
 * and gives each item a cell, inside which the item places its element by margins, limits and
 * alignment.
 */
#include "platform/ui/detail/CellLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <span>

namespace Platform {

namespace {

/// How an element's size bears on the tracks that it lies in.
enum class Demand {
    None,     ///< they are all fixed
    Wish,     ///< one takes a share of the room: the size only counts where the panel is itself sized to fit
    Necessity ///< they are sized to fit
};

// A proportional track outweighs the others: an element that spans an automatic and a proportional
// column only wishes, since the latter can absorb its size.
Demand DemandOn(std::span<const CellLayout::Track> tracks)
{
    if (std::ranges::any_of(tracks, [](const auto& track) { return track.length.IsStar(); }))
        return Demand::Wish;
    return std::ranges::any_of(tracks, [](const auto& track) { return track.length.IsAuto(); }) ? Demand::Necessity
                                                                                                : Demand::None;
}

int Pixels(double length)
{
    // Clamped before rounding, so that huge or infinite lengths fit an int. Negative values are
    // kept, because margins may be negative.
    return static_cast<int>(std::lround(std::clamp<double>(length, -QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX)));
}

int LeastLength(const CellLayout::Track& track)
{
    // The minimum also holds for fixed tracks: a length of 30 with a minimum of 50 gives 50.
    return Pixels(std::max(track.minimum, track.length.IsAbsolute() ? track.length.Value() : 0));
}

// Weights keep two decimals: 1.5 becomes 150, but 0.004 becomes 0, and such a track no longer
// counts as proportional in `AddFiller`.
int Stretch(const CellLayout::Track& track)
{
    // Qt's stretch factors are whole numbers.
    return track.length.IsStar() ? Pixels(track.length.Value() * 100) : 0;
}

/// Without a proportional track Qt would spread the spare room over the others; an empty one at the end takes it.
void AddFiller(std::vector<CellLayout::Track>& tracks)
{
    if (std::ranges::none_of(tracks, Stretch))
        tracks.emplace_back();
}

} // namespace

class ElementItem final : public QLayoutItem {
public:
    ElementItem(const std::shared_ptr<UIElement>& element, Demand across, Demand down)
        : _element(element), _across(across), _down(down)
    {}

    QSize sizeHint() const override
    {
        const auto element = Shown();
        // Every demand except `None` gets through here, whereas `minimumSize` lets only
        // `Necessity` through. An element in a proportional track thus has a preferred size but
        // never forces the track open.
        return element ? Report(*element, element->_widget.sizeHint(), Demand::Wish) : QSize(0, 0);
    }

    QSize minimumSize() const override
    {
        const auto element = Shown();
        if (!element)
            return {0, 0};
        QSize content = element->_widget.minimumSizeHint();
        // Only the content's width is waived; an explicit width or minimum still counts in
        // `Length`.
        if (element->CanShrink())
            content.setWidth(0);
        return Report(*element, content, Demand::Necessity);
    }

    void setGeometry(const QRect& cell) override
    {
        _cell = cell;
        if (const auto element = Shown()) {
            const QSize content = element->_widget.sizeHint();
            const auto [x, width] = Place(element->_horizontal, content.width(), cell.x(), cell.width());
            const auto [y, height] = Place(element->_vertical, content.height(), cell.y(), cell.height());
            element->_widget.setGeometry(x, y, width, height);
        }
    }

    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    QRect geometry() const override { return _cell; }
    bool isEmpty() const override { return !Shown(); }

private:
    using Extent = UIElement::Extent;

    std::shared_ptr<UIElement> Shown() const
    {
        const auto element = _element.lock();
        return element && element->_visibility == Visibility::Visible ? element : nullptr;
    }

    static double Length(const Extent& extent, double content)
    {
        // NaN stands for a length that is not set. The minimum is applied last and so beats the
        // maximum: limits of 100 and 80 give 100.
        return std::max(extent.minimum, std::min(extent.maximum, std::isnan(extent.length) ? content : extent.length));
    }

    QSize Report(const UIElement& element, QSize content, Demand least) const
    {
        const auto report = [least](const Extent& extent, int content, Demand demand) {
            // Relies on the order of the enumerators, from `None` up to `Necessity`.
            return demand < least
                       ? 0
                       : std::max(0, Pixels(Length(extent, content) + extent.marginBefore + extent.marginAfter));
        };
        return {report(element._horizontal, content.width(), _across),
                report(element._vertical, content.height(), _down)};
    }

    /// The element's start and length in a cell.
    static std::pair<int, int> Place(const Extent& extent, int content, int cellStart, int cellLength)
    {
        using enum Extent::Alignment;
        const double room = std::max(0.0, cellLength - extent.marginBefore - extent.marginAfter);
        // In a cell of 200 with margins of 10 the room is 180. Centred content of 101 leaves 79
        // spare, so it starts at 10 + 39 = 49. A stretched element with a maximum of 100 is
        // centred too, at 10 + 40 = 50. A minimum above the room leaves no spare, and the element
        // runs over the far end.
        const double length = Length(extent, extent.alignment == Stretch ? room : std::min<double>(content, room));
        const double spare = std::max(0.0, room - length);
        const double lead = extent.alignment == Start ? 0 : extent.alignment == End ? spare : std::floor(spare / 2);
        return {cellStart + Pixels(extent.marginBefore + lead), Pixels(length)};
    }

    std::weak_ptr<UIElement> _element; ///< the layout outlives its element
    Demand _across, _down;
    QRect _cell;
};

CellLayout::CellLayout(QWidget& widget) : QGridLayout(&widget)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setOriginCorner(Qt::TopLeftCorner);
    // The layout must not impose its own minimum size on the widget.
    setSizeConstraint(SetNoConstraint);
}

CellLayout& CellLayout::Of(const UIElement& element)
{
    QWidget& widget = element.Widget();
    // The cast holds only as long as nobody gives an element's widget another kind of layout. The
    // widget owns the new one.
    return widget.layout() ? static_cast<CellLayout&>(*widget.layout()) : *new CellLayout(widget);
}

void CellLayout::Define(std::vector<Track> rows, std::vector<Track> columns, const std::vector<Cell>& cells)
{
    // `takeAt` passes ownership to the caller. The elements themselves survive, as items only
    // refer to them weakly.
    while (count() > 0)
        delete takeAt(count() - 1);

    rows.resize(std::max<std::size_t>(rows.size(), 1));
    columns.resize(std::max<std::size_t>(columns.size(), 1));
    const auto fit = [](const std::vector<Track>& tracks, int first, int span) {
        const int size = static_cast<int>(tracks.size());
        // With 3 tracks, a cell at 5 with a span of 2 lands on the last track, 2, with a span of
        // 1. Clamping the start first guarantees that at least one track is left for the span.
        first = std::clamp(first, 0, size - 1);
        return std::pair(first, std::clamp(span, 1, size - first));
    };
    for (const Cell& cell : cells) {
        const auto [row, rowSpan] = fit(rows, cell.row, cell.rowSpan);
        const auto [column, columnSpan] = fit(columns, cell.column, cell.columnSpan);
        addItem(new ElementItem(cell.element, DemandOn(std::span(columns).subspan(column, columnSpan)),
                                DemandOn(std::span(rows).subspan(row, rowSpan))),
                row, column, rowSpan, columnSpan);
    }

    // Added after the cells are fitted, so that no cell can be clamped into or span the filler.
    AddFiller(rows);
    AddFiller(columns);
    // Qt never drops a track, so those of an earlier definition are given no room.
    rows.resize(std::max<std::size_t>(rows.size(), rowCount()), {GridLength(0)});
    columns.resize(std::max<std::size_t>(columns.size(), columnCount()), {GridLength(0)});
    for (int row = 0; row < std::ssize(rows); ++row) {
        setRowStretch(row, Stretch(rows[row]));
        setRowMinimumHeight(row, LeastLength(rows[row]));
    }
    for (int column = 0; column < std::ssize(columns); ++column) {
        setColumnStretch(column, Stretch(columns[column]));
        setColumnMinimumWidth(column, LeastLength(columns[column]));
    }
}

} // namespace Platform
