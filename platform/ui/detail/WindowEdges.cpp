/*
 * Draws a thin outline over a frameless window and turns drags on it into resizing. A press picks
 * the edges and first asks the desktop to resize; only if it declines does `_resize` hold the
 * starting state, from which each mouse move computes the geometry until the button is up. Without
 * a drag, mouse moves choose the cursor.
 */
#include "platform/ui/detail/WindowEdges.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace Platform {

namespace {

constexpr int GripWidth = 4;
// Longer than the grip is wide, so corners are easier to hit: on the left side, the top 14 pixels
// resize diagonally.
constexpr int CornerLength = 14;

QRegion Rim(const QRect& rect, int width)
{
    return QRegion(rect) - rect.adjusted(width, width, -width, -width);
}

/// `start` with the given edges moved by `shift`, but no smaller than `least`.
QRect Resized(const QRect& start, Qt::Edges edges, QPoint shift, QSize least)
{
    // `QRect::right()` is left + width - 1. A start from 100 to 399 with a least width of 200 lets
    // the left edge go no further than 399 + 1 - 200 = 200. The opposite edge never moves.
    QRect rect = start;
    if (edges & Qt::LeftEdge)
        rect.setLeft(std::min(start.left() + shift.x(), start.right() + 1 - least.width()));
    if (edges & Qt::RightEdge)
        rect.setRight(std::max(start.right() + shift.x(), start.left() - 1 + least.width()));
    if (edges & Qt::TopEdge)
        rect.setTop(std::min(start.top() + shift.y(), start.bottom() + 1 - least.height()));
    if (edges & Qt::BottomEdge)
        rect.setBottom(std::max(start.bottom() + shift.y(), start.top() - 1 + least.height()));
    return rect;
}

} // namespace

WindowEdges::WindowEdges(QWidget& window) : QWidget(&window)
{
    // Without tracking, no moves would come while no button is held, and the cursor would not
    // change.
    setMouseTracking(true);
}

void WindowEdges::resizeEvent(QResizeEvent*)
{
    // The mask lets clicks inside the rim through to the widgets below. It has to follow every
    // change of size.
    setMask(Rim(rect(), GripWidth));
}

void WindowEdges::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const QRect& side : Rim(rect(), 1))
        painter.fillRect(side, palette().mid());
}

Qt::Edges WindowEdges::EdgesAt(QPointF position) const
{
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() < CornerLength);
    edges.setFlag(Qt::RightEdge, position.x() >= width() - CornerLength);
    edges.setFlag(Qt::TopEdge, position.y() < CornerLength);
    edges.setFlag(Qt::BottomEdge, position.y() >= height() - CornerLength);
    return edges;
}

void WindowEdges::mouseMoveEvent(QMouseEvent* event)
{
    // The release may never come, if another window took the mouse.
    if (!(event->buttons() & Qt::LeftButton))
        _resize.reset();
    if (_resize) {
        // Measured from the press and not from the last move, so that the window catches up
        // exactly after having been held at its least size.
        const QPoint shift = event->globalPosition().toPoint() - _resize->press;
        window()->setGeometry(Resized(_resize->start, _resize->edges, shift, window()->minimumSize()));
        return;
    }
    const Qt::Edges edges = EdgesAt(event->position());
    const bool isSide = edges & (Qt::LeftEdge | Qt::RightEdge);
    // Equal flags mean top left or bottom right, which share one diagonal.
    if (isSide && edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                              : Qt::SizeBDiagCursor);
    else
        setCursor(isSide ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void WindowEdges::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::Edges edges = EdgesAt(event->position());
    // Without a window manager nobody else can resize the window.
    if (!window()->windowHandle()->startSystemResize(edges))
        _resize = Resize{edges, event->globalPosition().toPoint(), window()->geometry()};
}

void WindowEdges::mouseReleaseEvent(QMouseEvent*)
{
    _resize.reset();
}

} // namespace Platform
