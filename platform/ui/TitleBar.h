#pragma once

#include "platform/core/Event.h"
#include "platform/drawing/Color.h"

namespace Platform {

/// The room that the window's own title bar takes.
class CoreApplicationViewTitleBar {
public:
    /// True replaces the desktop's frame with the content and our own caption buttons. Set it before activation.
    bool ExtendViewIntoTitleBar() const { return _extendsView; }
    void set_ExtendViewIntoTitleBar(bool extends) { _extendsView = extends; }

    double Height() const;
    double SystemOverlayLeftInset() const { return 0; }
    /// The width of the caption buttons.
    double SystemOverlayRightInset() const;

    /// Raised when the window is activated.
    Event<CoreApplicationViewTitleBar&> LayoutMetricsChanged;

private:
    bool _extendsView = false;
};

/// The look of the caption buttons. Set it before activation.
class ApplicationViewTitleBar {
public:
    Color ButtonBackgroundColor() const { return _buttonBackground; }
    void set_ButtonBackgroundColor(Color color) { _buttonBackground = color; }

private:
    Color _buttonBackground = Colors::White;
};

} // namespace Platform
