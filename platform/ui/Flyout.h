#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

class ContentControl;

/// Content that pops up beneath the element to which it is attached, and inherits that element's data context.
/// Escape or a press elsewhere closes it.
class Flyout {
public:
    Flyout();

    std::shared_ptr<UIElement> Content() const;
    void set_Content(std::shared_ptr<UIElement> content);

    bool IsOpen() const;
    void Hide();

    static std::shared_ptr<Flyout> GetAttachedFlyout(const UIElement& element) { return element.AttachedFlyout(); }
    /// Does nothing if the element has none.
    static void ShowAttachedFlyout(UIElement& element);

private:
    friend class UIElement;

    std::shared_ptr<ContentControl> _presenter;
};

using FlyoutBase = Flyout;

} // namespace Platform
