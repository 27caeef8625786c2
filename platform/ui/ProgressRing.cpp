/*
 * Draws a turning arc, driven by a widget timer whose id also tells whether the ring is active.
 * Each tick moves the angle and asks for a repaint.
 */
#include "platform/ui/ProgressRing.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace Platform {

ProgressRing::ProgressRing() : Control(new QWidget)
{
    set_Width(40);
    set_Height(40);
}

void ProgressRing::set_IsActive(bool isActive)
{
    if (isActive == IsActive())
        return;
    if (isActive)
        _timer = Widget().startTimer(std::chrono::milliseconds(20));
    else
        Widget().killTimer(std::exchange(_timer, 0));
    // Needed when stopping too: the repaint then draws no arc and so clears the last one.
    Widget().update();
}

bool ProgressRing::OnWidgetEvent(QEvent& event)
{
    if (event.type() == QEvent::Timer) {
        // At 7 degrees every 20 ms, a turn takes about 51 ticks, or one second.
        _degrees = (_degrees + 7) % 360;
        Widget().update();
    } else if (event.type() == QEvent::Paint && IsActive()) {
        Paint();
    }
    return Control::OnWidgetEvent(event);
}

void ProgressRing::Paint()
{
    constexpr int ArcUnitsPerDegree = 16;
    const double diameter = std::min(ActualWidth(), ActualHeight());
    const double thickness = diameter / 10;
    // The pen is centred on the outline, so the rectangle is smaller by its thickness: a diameter
    // of 40 gives a pen of 4 and a side of 35.
    QRectF ring(0, 0, diameter - thickness - 1, diameter - thickness - 1);
    ring.moveCenter(QRectF(Widget().rect()).center());

    QPainter painter(&Widget());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Widget().palette().mid(), thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Widget().palette().link(), thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles counterclockwise, so the minus sign makes the arc turn clockwise.
    painter.drawArc(ring, -_degrees * ArcUnitsPerDegree, 100 * ArcUnitsPerDegree);
}

} // namespace Platform
