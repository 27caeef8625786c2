#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

struct ScrollViewerViewChangedEventArgs {};

/// The scrolling part of a list or grid view, whose visual child it is.
class ScrollViewer : public Control {
public:
    double VerticalOffset() const;
    double ScrollableHeight() const;
    double ViewportHeight() const;
    void ChangeView(double verticalOffset);

    /// Raised after each scroll, once the containers are in their new places.
    ElementEvent<ScrollViewerViewChangedEventArgs> ViewChanged;

protected:
    using Control::Control;
};

} // namespace Platform
