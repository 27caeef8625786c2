/*
 * Reads and moves the vertical scroll bar of the viewer's scroll area.
 */
#include "platform/ui/ScrollViewer.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace Platform {

namespace {

QAbstractScrollArea& AreaOf(const ScrollViewer& viewer)
{
    // The cast is unchecked: a derived class must pass a `QAbstractScrollArea` to the constructor.
    return static_cast<QAbstractScrollArea&>(viewer.Widget());
}

} // namespace

double ScrollViewer::VerticalOffset() const
{
    return AreaOf(*this).verticalScrollBar()->value();
}

double ScrollViewer::ScrollableHeight() const
{
    return AreaOf(*this).verticalScrollBar()->maximum();
}

double ScrollViewer::ViewportHeight() const
{
    return AreaOf(*this).viewport()->height();
}

void ScrollViewer::ChangeView(double verticalOffset)
{
    // An offset beyond either end stops at that end; others are rounded, so 12.6 becomes 13.
    AreaOf(*this).verticalScrollBar()->setValue(qRound(qBound(0.0, verticalOffset, ScrollableHeight())));
}

} // namespace Platform
