/*
 * Lays out the rows or tiles of a list in a scroll area, working out by arithmetic which items lie
 * near the view. Changes of the items, scroll requests and thawing pass through
 * `InvalidateMeasure`, which queues one `Arrange` on the event loop; scrolling and resizing call
 * `Arrange` directly. `Arrange` repeats its steps until none of them marks the host as out of
 * date, then places the containers, asks the source for more items and announces a moved offset.
 * One shared item size underlies every position, so nothing can be scrolled to before a first
 * container has been measured.
 */
#include "platform/ui/detail/ItemsHost.h"

#include "platform/core/ISupportIncrementalLoading.h"
#include "platform/core/Task.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Window.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace Platform {

namespace {

// Floor for both sides of a measured item. It keeps a valid `_itemSize` above zero, which the
// divisions in `Columns` and `RangeNearViewport` rely on.
constexpr int LeastItemLength = 16;
// High items do not scroll by their whole height: a row of 120 steps by 40, a row of 24 by 24.
constexpr int LargestScrollStep = 40;
/// Beyond this the list is higher than its room anyway, and its parent need not hear of every change.
constexpr int LargestWishedHeight = 2000;
/// Handlers that keep changing the list must not hang the window.
constexpr int MostPasses = 8;

} // namespace

// Has no layout of its own: it reports each resize and scroll to the host, which moves the
// containers itself.
class ItemsHost::Area final : public QAbstractScrollArea {
public:
    // The frame is added on both sides, so that the viewport gets the wished size in full.
    QSize sizeHint() const override { return wishedSize + 2 * QSize(frameWidth(), frameWidth()); }
    QSize minimumSizeHint() const override { return {0, 0}; }
    QPoint Offset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

    // Does nothing until the host sets it, as calling an empty `std::function` would throw.
    std::function<void()> viewChanged = [] {};
    QSize wishedSize{0, 0};

protected:
    void resizeEvent(QResizeEvent*) override { viewChanged(); }
    // Also comes while `Arrange` itself moves a scroll bar; the nested call then only asks for
    // another pass.
    void scrollContentsBy(int, int) override { viewChanged(); }
};

ItemsHost::ItemsHost(bool hasTiles)
    : ScrollViewer(new Area), _hasTiles(hasTiles), _placeholder(std::make_shared<TextBlock>())
{
    set_Style("Items");
    Area& area = ScrollArea();
    area.viewport()->setAutoFillBackground(false);
    area.setHorizontalScrollBarPolicy(hasTiles ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Set last among the area's settings; from here on scrolling and resizing arrange at once,
    // without the queue.
    area.viewChanged = Callback([this] { Arrange(); });

    _placeholder->set_Style("Placeholder");
    _placeholder->set_TextAlignment(TextAlignment::Center);
    _placeholder->set_Visibility(Visibility::Collapsed);
    static_cast<QLabel&>(_placeholder->Widget()).setWordWrap(true);
    InsertVisualChild(0, _placeholder);
}

ItemsHost::Area& ItemsHost::ScrollArea() const
{
    // Holds because the constructor hands an `Area` to the base class.
    return static_cast<Area&>(Widget());
}

std::shared_ptr<ListViewBase> ItemsHost::List() const
{
    // The parent must be a list, as the cast is unchecked. Null without a parent or once the
    // parent is being destroyed; otherwise the result keeps the list alive while handlers run.
    return Parent() ? std::static_pointer_cast<ListViewBase>(Parent()->weak_from_this().lock()) : nullptr;
}

void ItemsHost::SetPlaceholderText(const std::string& text)
{
    _placeholder->set_Text(text);
}

void ItemsHost::OnItemsChanged()
{
    // `_isOutOfDate` is set here because `InvalidateMeasure` returns at once during an
    // arrangement, and the running loop then needs the mark.
    _itemsHaveChanged = _isOutOfDate = true;
    InvalidateMeasure();
}

void ItemsHost::ScrollIntoView(Object item, ScrollIntoViewAlignment alignment)
{
    // Only the latest request is kept. `Scroll` serves it once the item size is known.
    _scrollRequest = {std::move(item), alignment};
    _isOutOfDate = true;
    InvalidateMeasure();
}

void ItemsHost::InvalidateMeasure()
{
    // Many changes in a row queue a single arrangement. `_isArranging` is tested first, so that
    // `_isScheduled` is never set without a queued call to clear it.
    if (_isArranging || std::exchange(_isScheduled, true))
        return;
    QMetaObject::invokeMethod(&Widget(), Callback([this] {
        // Cleared first, so that `Arrange` can queue a successor.
        _isScheduled = false;
        Arrange();
    }),
                              Qt::QueuedConnection);
}

void ItemsHost::Arrange()
{
    const auto list = List();
    // Must come before the return below: a nested call has no other effect than this mark.
    _isOutOfDate = true;
    if (!list || _isArranging)
        return;
    if (Window::Current().IsContentFrozen()) {
        _thawed = Window::Current().ContentThawed.Subscribe([this] { InvalidateMeasure(); });
        return;
    }

    {
        // Ends with the block, even if a handler throws. It has to be over before the
        // `InvalidateMeasure` below, which would otherwise do nothing.
        const QScopedValueRollback arranging(_isArranging, true);
        // The mark is cleared before the steps, so a change made during a pass counts for the next
        // one. The first pass always runs.
        for (int pass = 0; pass < MostPasses && std::exchange(_isOutOfDate, false); ++pass) {
            // The ranges come first, as a scroll bar clamps its value to its range. The count is
            // read anew at each step, since handlers may have changed the list.
            UpdateScrollBars(list->Items().size());
            Scroll(*list);
            Realize(*list);
            MeasureItems(list->Items().size());
        }
        PlaceContainers(list->Items().size());
    }
    // The passes ran out before the list came to rest; the event loop gets a turn before the next
    // try.
    if (_isOutOfDate)
        InvalidateMeasure();
    LoadMoreItems(*list);
    // Compares with the offset announced last, so several moves within one arrangement raise one
    // event, and a move there and back raises none.
    if (std::exchange(_announcedOffset, ScrollArea().Offset()) != ScrollArea().Offset()) {
        ScrollViewerViewChangedEventArgs args;
        ViewChanged.Raise(*this, args);
    }
}

std::size_t ItemsHost::Columns() const
{
    // At least 1, as others divide by it. A viewport of 500 holds 4 tiles of 120; a tile wider
    // than the viewport still gets its column.
    return _hasTiles && _itemSize.isValid() ? std::max(1, ScrollArea().viewport()->width() / _itemSize.width()) : 1;
}

int ItemsHost::TopOf(std::size_t index) const
{
    // With 4 columns and a height of 50, item 9 is in row 2, at 100. An unmeasured size has the
    // height -1, which counts as 0 here.
    return static_cast<int>(index / Columns()) * std::max(0, _itemSize.height());
}

ItemsHost::Range ItemsHost::RangeNearViewport(std::size_t itemCount) const
{
    // One item is enough to get a container that can be measured.
    if (!_itemSize.isValid())
        return {0, std::min<std::size_t>(itemCount, 1)};
    // One row more at either end.
    const int top = ScrollArea().Offset().y();
    const std::size_t firstRow = std::max(0, top / _itemSize.height() - 1);
    const std::size_t rowsEnd = (top + ScrollArea().viewport()->height()) / _itemSize.height() + 2;
    // Both ends are cut to the count, so an offset beyond a list that has shrunk gives an empty
    // range.
    return {std::min(itemCount, firstRow * Columns()), std::min(itemCount, rowsEnd * Columns())};
}

void ItemsHost::UpdateScrollBars(std::size_t itemCount)
{
    Area& area = ScrollArea();
    const QSize content = itemCount > 0 && _itemSize.isValid()
                              ? QSize(_itemSize.width(), TopOf(itemCount - 1) + _itemSize.height())
                              : QSize(0, 0);
    const auto fit = [](QScrollBar& bar, int contentLength, int viewLength, int itemLength) {
        // Content of 500 in a view of 200 scrolls from 0 to 300; content that fits gives the range
        // 0 to 0.
        bar.setRange(0, std::max(0, contentLength - viewLength));
        bar.setPageStep(viewLength);
        // The lower bound of 1 also covers the length -1 of an unmeasured size.
        bar.setSingleStep(std::clamp(itemLength, 1, LargestScrollStep));
    };
    fit(*area.verticalScrollBar(), content.height(), area.viewport()->height(), _itemSize.height());
    if (_hasTiles)
        fit(*area.horizontalScrollBar(), content.width(), area.viewport()->width(), _itemSize.width());

    const QSize wished(content.width(), std::min(content.height(), LargestWishedHeight));
    // Calls the base version on purpose: the override only queues an arrangement and would not
    // tell the parent.
    if (std::exchange(area.wishedSize, wished) != wished)
        ScrollViewer::InvalidateMeasure();
}

void ItemsHost::Scroll(const ListViewBase& list)
{
    const auto& items = list.Items();
    // Works only before `Realize`, while the containers still show the former items. An empty
    // range counts as nothing in common too.
    if (_itemsHaveChanged) {
        // A list that shows nothing of what it showed before is a new one to the user, who reads it from the top.
        const auto [first, last] = RangeNearViewport(items.size());
        if (std::none_of(items.begin() + first, items.begin() + last,
                         [this](const Object& item) { return ContainerOf(item); }))
            ChangeView(0);
    }
    // Without an item size every top would be 0, so the request waits; `MeasureItems` asks for
    // another pass once it has found the size.
    if (!_scrollRequest || !_itemSize.isValid())
        return;
    // Taken out before the lookup, so a request for an item that has left the list is dropped and
    // not tried forever.
    const auto [item, alignment] = *std::exchange(_scrollRequest, std::nullopt);
    const auto index = list.IndexOf(item);
    if (!index)
        return;
    const double top = TopOf(*index);
    // The offset at which the item's lower end just comes into view: top 500, height 50 and a view
    // of 200 give 350. Offsets from 350 to 500 stay as they are, even for `Leading`. An item
    // higher than the view is aligned by its top.
    const double leastOffset = std::min(top, top + _itemSize.height() - ViewportHeight());
    if (VerticalOffset() > top)
        ChangeView(top);
    else if (VerticalOffset() < leastOffset)
        ChangeView(alignment == ScrollIntoViewAlignment::Leading ? top : leastOffset);
}

void ItemsHost::MeasureItems(std::size_t itemCount)
{
    const Containers realized = Realized();
    if (realized.empty())
        return;
    // The largest hint among the realized containers becomes the size of all items. It is worked
    // out afresh, so it can shrink as well as grow.
    QSize size(LeastItemLength, LeastItemLength);
    for (const auto& container : realized)
        size = size.expandedTo(container->Widget().sizeHint());
    if (size == _itemSize)
        return;

    // The items that were at the top stay there.
    const bool reflows = _itemSize.isValid() && (_hasTiles || size.height() != _itemSize.height());
    // Must use the old size and its columns. Offset 500 with height 50 and 4 columns is row 10,
    // item 40; with height 60 and 2 columns that item moves to row 20, offset 1200.
    const std::size_t topItem = reflows ? qRound(VerticalOffset() / _itemSize.height()) * Columns() : 0;
    _itemSize = size;
    // Another size means other items in view, so they have to be realized in a further pass.
    _isOutOfDate = true;
    if (reflows) {
        // Otherwise the old range could cut off the new offset.
        UpdateScrollBars(itemCount);
        ChangeView(TopOf(topItem));
    }
}

void ItemsHost::PlaceContainers(std::size_t itemCount)
{
    const QRect viewport = ScrollArea().viewport()->rect();
    _placeholder->set_Visibility(itemCount == 0 ? Visibility::Visible : Visibility::Collapsed);
    _placeholder->Widget().setGeometry(viewport);

    const QSize size(_hasTiles ? _itemSize.width() : viewport.width(), _itemSize.height());
    // Centres the columns: 4 tiles of 120 in 500 leave 20, so 10 on the left. Rows take the whole
    // width and start at 0.
    const int left = std::max(0, viewport.width() - static_cast<int>(Columns()) * size.width()) / 2;
    for (const auto& container : _containers) {
        if (const auto index = container->_index) {
            const QPoint position(left + static_cast<int>(*index % Columns()) * size.width(), TopOf(*index));
            container->Widget().setGeometry({position - ScrollArea().Offset(), size});
            container->UpdateLayout();
        }
        // Containers without an index wait hidden. Shown ones already have their new place, so
        // they do not flash up at the old one.
        container->set_Visibility(container->_index ? Visibility::Visible : Visibility::Collapsed);
    }
}

void ItemsHost::LoadMoreItems(const ListViewBase& list)
{
    const auto source = std::dynamic_pointer_cast<ISupportIncrementalLoading>(list.ItemsSource());
    const std::size_t count = list.Items().size();
    const auto [first, last] = RangeNearViewport(count);
    // Asks only when the range reaches the end of the list, and for one batch at a time.
    if (!source || !IsLoaded() || _isLoadingItems || last < count || !source->HasMoreItems())
        return;
    // As many as the range holds now, but at least 1, so that an empty list gets started.
    const auto load = source->LoadMoreItemsAsync(static_cast<std::uint32_t>(std::max<std::size_t>(1, last - first)));
    _isLoadingItems = true;
    Finally(load, _lifetime, [this](const Task<LoadMoreItemsResult>& finished) {
        // Cleared before the result is looked at, so that an error there cannot block later loads.
        _isLoadingItems = false;
        // A load that brought nothing starts no new arrangement, which would ask the same source
        // again at once.
        if (Result(finished).Count > 0)
            InvalidateMeasure();
    });
}

std::vector<std::shared_ptr<UIElement>> ItemsHost::ChildrenInTabOrder() const
{
    std::vector<std::shared_ptr<UIElement>> inView{_placeholder};
    // `Realized` gives the items' order. The spare rows outside the viewport are left out.
    for (const auto& container : Realized()) {
        if (container->Widget().geometry().intersects(ScrollArea().viewport()->rect()))
            inView.push_back(container);
    }
    return inView;
}

void ItemsHost::Choose(Object item, Qt::KeyboardModifiers modifiers)
{
    const auto list = List();
    // The item may have left the list since the user chose it.
    if (list && list->SelectionMode() != ListViewSelectionMode::None && list->IndexOf(item))
        list->OnItemChosen(item, modifiers & Qt::ControlModifier, modifiers & Qt::ShiftModifier);
}

bool ItemsHost::OnWidgetEvent(QEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        return OnKeyPress(static_cast<QKeyEvent&>(event));
    // A list that was collapsed prepares its containers anew.
    if (event.type() == QEvent::Show && !event.spontaneous())
        OnItemsChanged();
    if (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut) {
        const auto& change = static_cast<QFocusEvent&>(event);
        const bool isByTab = change.reason() == Qt::TabFocusReason || change.reason() == Qt::BacktabFocusReason;
        // Set only for focus by Tab or Backtab, and cleared whenever the focus leaves.
        SetStyleFlag(Widget(), "keyboardFocus", change.gotFocus() && isByTab);
    }
    return ScrollViewer::OnWidgetEvent(event);
}

bool ItemsHost::OnKeyPress(const QKeyEvent& event)
{
    const auto list = List();
    if (!list || list->Items().empty())
        return false;
    if (list->SelectionMode() == ListViewSelectionMode::None) {
        // The widget knows the other keys that scroll.
        if (event.key() != Qt::Key_Home && event.key() != Qt::Key_End)
            return false;
        ChangeView(event.key() == Qt::Key_Home ? 0 : ScrollableHeight());
        return true;
    }

    const std::ptrdiff_t count = std::ssize(list->Items());
    const std::ptrdiff_t row = Columns();
    // A view of 200 with rows of 50 and 4 columns gives a page of 16 items. Both lower bounds of 1
    // keep it at one row or more, even before measuring.
    const std::ptrdiff_t page = row * std::max(1, ScrollArea().viewport()->height() / std::max(1, _itemSize.height()));
    const std::pair<int, std::ptrdiff_t> steps[] = {{Qt::Key_Up, -row},
                                                    {Qt::Key_Down, row},
                                                    {Qt::Key_PageUp, -page},
                                                    {Qt::Key_PageDown, page},
                                                    {Qt::Key_Home, -count},
                                                    {Qt::Key_End, count},
                                                    {Qt::Key_Left, _hasTiles ? -1 : 0},
                                                    {Qt::Key_Right, _hasTiles ? 1 : 0},
                                                    {Qt::Key_Space, 0},
                                                    {Qt::Key_Return, 0},
                                                    {Qt::Key_Enter, 0}};
    const auto step = std::ranges::find(steps, event.key(), &std::pair<int, std::ptrdiff_t>::first);
    // A step of 0 or a sideways key in a list counts only if the host itself has the focus, so a
    // box in a row keeps its Space and Return.
    if (step == std::end(steps) || (step->second == 0 && !Widget().hasFocus()))
        return false;

    const auto current = list->Selection().empty() ? std::nullopt : list->IndexOf(list->Selection().back());
    // With nothing selected the count starts before the first item, so Down in a single column
    // gives 0. The clamp below turns Home and End into the first and last item.
    const std::ptrdiff_t from = current ? static_cast<std::ptrdiff_t>(*current) : -1;
    // A copy, since the focus change and the choice may run handlers that change the list.
    const Object item = list->Items()[std::clamp<std::ptrdiff_t>(from + step->second, 0, count - 1)];
    // The key may have come from a box in a row, which is thereby left.
    Focus();
    // Control is masked out; only Shift reaches the list from a key.
    Choose(item, event.modifiers() & Qt::ShiftModifier);
    ScrollIntoView(item, ScrollIntoViewAlignment::Default);
    return true;
}

} // namespace Platform
