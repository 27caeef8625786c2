#pragma once

#include "platform/drawing/CanvasDevice.h"
#include "platform/drawing/CanvasRenderTarget.h"
#include "platform/ui/ContentControl.h"

#include <optional>

namespace Platform {

class CanvasDrawEventArgs {
public:
    explicit CanvasDrawEventArgs(CanvasDrawingSession& session) : _session(session) {}

    /// Valid during the event.
    CanvasDrawingSession& DrawingSession() const { return _session; }

private:
    CanvasDrawingSession& _session;
};

/// An element that the application paints itself. While the window's content is frozen it repeats its last picture
/// and raises no `Draw`.
class CanvasControl : public UserControl, public ICanvasResourceCreator {
public:
    CanvasControl();

    /// Schedules one `Draw`, however often it is called until then.
    void Invalidate();

    /// Takes the control out of the panel or content control that holds it.
    void RemoveFromVisualTree();

    /// The actual size.
    Platform::Size Size() const { return RenderSize(); }
    bool ReadyToDraw() const { return IsLoaded(); }

    /// What the surface is cleared to before each `Draw`; transparent by default.
    Color ClearColor() const { return _clearColor; }
    void set_ClearColor(Color color);

    /// The screen's resolution times `DpiScale`.
    float Dpi() const override;

    /// Other than 1, the control is drawn at another resolution and stretched. It must be above 0 (`ArgumentError`).
    float DpiScale() const { return _dpiScale; }
    void set_DpiScale(float scale);

    /// `CustomDevice` if there is one, else the shared device.
    std::shared_ptr<CanvasDevice> Device() const override;
    const std::shared_ptr<CanvasDevice>& CustomDevice() const { return _customDevice; }
    void set_CustomDevice(std::shared_ptr<CanvasDevice> device) { _customDevice = std::move(device); }

    // Markup may set these two, but there is only the one device, and it draws in software.
    bool UseSharedDevice() const { return _useSharedDevice; }
    void set_UseSharedDevice(bool value) { _useSharedDevice = value; }
    bool ForceSoftwareRenderer() const { return _forceSoftwareRenderer; }
    void set_ForceSoftwareRenderer(bool value) { _forceSoftwareRenderer = value; }

    Event<CanvasControl&> CreateResources; ///< once, before the first `Draw`
    Event<CanvasControl&, CanvasDrawEventArgs&> Draw;

protected:
    bool OnWidgetEvent(QEvent& event) override;

private:
    float ScreenDpi() const;
    void Paint();
    void RaiseDraw(CanvasDrawingSession& session);
    CanvasRenderTarget DrawOffScreen();
    void KeepLastFrame();

    Color _clearColor = Colors::Transparent;
    float _dpiScale = 1;
    std::shared_ptr<CanvasDevice> _customDevice;
    bool _useSharedDevice = true;
    bool _forceSoftwareRenderer = false;
    bool _hasResources = false;
    std::optional<CanvasRenderTarget> _lastFrame; ///< only while the content is frozen
    Subscriptions _windowEvents;
};

} // namespace Platform
