#include "platform/ui/detail/WindowEdges.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace Platform {

namespace {

constexpr int GripWidth = 4;
constexpr int CornerLength = 14;

QRegion Rim(const QRect& rect, int width)
{
    return QRegion(rect) - rect.adjusted(width, width, -width, -width);
}

} // namespace

WindowEdges::WindowEdges(QWidget& window) : QWidget(&window)
{
    setMouseTracking(true);
}

void WindowEdges::resizeEvent(QResizeEvent*)
{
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
    const Qt::Edges edges = EdgesAt(event->position());
    const bool isSide = edges & (Qt::LeftEdge | Qt::RightEdge);
    if (isSide && edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                              : Qt::SizeBDiagCursor);
    else
        setCursor(isSide ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void WindowEdges::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        window()->windowHandle()->startSystemResize(EdgesAt(event->position()));
}

} // namespace Platform
