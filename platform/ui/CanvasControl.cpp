/*
 * Lets the application draw through events whenever Qt asks the widget to paint. Paint chooses
 * between three ways: the kept picture while the window's content is frozen, an off-screen picture
 * if the scale is not 1, and otherwise drawing straight to the widget. The last two meet in
 * RaiseDraw. The window's events fill the kept picture before a freeze and drop it after the thaw.
 */
#include "platform/ui/CanvasControl.h"

#include "platform/ui/Panel.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QWidget>

#include <cmath>
#include <utility>

namespace Platform {

CanvasControl::CanvasControl()
{
    const Window& window = Window::Current();
    _windowEvents += window.ContentFreezing.Subscribe([this] { ReportingErrors([this] { KeepLastFrame(); }); });
    _windowEvents += window.ContentThawed.Subscribe([this] {
        _lastFrame.reset();
        Invalidate();
    });
}

void CanvasControl::Invalidate()
{
    Widget().update();
}

void CanvasControl::RemoveFromVisualTree()
{
    // The parent may hold the last reference, so this one keeps the control alive until the call
    // returns.
    const auto keepAlive = shared_from_this();
    if (auto* panel = dynamic_cast<Panel*>(Parent()))
        panel->RemoveChild(*this);
    else if (auto* holder = dynamic_cast<ContentControl*>(Parent()))
        holder->set_Content(nullptr);
}

void CanvasControl::set_ClearColor(Color color)
{
    _clearColor = color;
    Invalidate();
}

float CanvasControl::ScreenDpi() const
{
    return DefaultDpi * static_cast<float>(Widget().devicePixelRatio());
}

// With a device pixel ratio of 2 and a scale of 0.5 this is DefaultDpi again.
float CanvasControl::Dpi() const
{
    return ScreenDpi() * _dpiScale;
}

void CanvasControl::set_DpiScale(float scale)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scale > 0 && std::isfinite(scale)))
        throw ArgumentError("The scale must be a number above 0.", "DpiScale");
    _dpiScale = scale;
    Invalidate();
}

std::shared_ptr<CanvasDevice> CanvasControl::Device() const
{
    return _customDevice ? _customDevice : CanvasDevice::GetSharedDevice();
}

bool CanvasControl::OnWidgetEvent(QEvent& event)
{
    if (event.type() != QEvent::Paint)
        return UserControl::OnWidgetEvent(event);
    Paint();
    return true;
}

void CanvasControl::Paint()
{
    CanvasDrawingSession session(Widget(), ScreenDpi());
    if (Window::Current().IsContentFrozen()) {
        if (_lastFrame)
            session.DrawImage(*_lastFrame);
    } else if (_dpiScale != 1) {
        session.DrawImage(DrawOffScreen());
    } else {
        RaiseDraw(session);
    }
}

void CanvasControl::RaiseDraw(CanvasDrawingSession& session)
{
    // The flag is set before the event is raised, so a handler that throws does not get the event
    // a second time.
    if (!std::exchange(_hasResources, true))
        CreateResources.Raise(*this);
    session.Clear(_clearColor);
    CanvasDrawEventArgs args(session);
    Draw.Raise(*this, args);
}

CanvasRenderTarget CanvasControl::DrawOffScreen()
{
    CanvasRenderTarget frame(*this, Size().Width, Size().Height);
    {
        // The inner scope ends the session before the frame is handed on.
        CanvasDrawingSession session = frame.CreateDrawingSession();
        RaiseDraw(session);
    }
    return frame;
}

void CanvasControl::KeepLastFrame()
{
    // A control that is not visible keeps no picture, and Paint then draws nothing while the
    // content is frozen.
    if (!Widget().visibleRegion().isEmpty())
        _lastFrame = DrawOffScreen();
}

} // namespace Platform
