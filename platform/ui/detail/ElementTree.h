#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// What the window and the lists do to whole trees of elements.
class ElementTree {
public:
    using Elements = std::vector<std::shared_ptr<UIElement>>;

    /// The element that owns the widget; null if there is none.
    static std::shared_ptr<UIElement> OwnerOf(const QWidget* widget);

    static void Load(UIElement& root);
    static void Unload(UIElement& root);

    /// The visible elements, each before its children, in the order in which Tab passes them.
    static Elements InReadingOrder(UIElement& root);
    static Elements TabStops(UIElement& root);
    static bool HasFocus(const UIElement& root);

    /// Finishes what the user is doing in the tree: commits the edited box, ends a drag and closes flyouts.
    static void EndInteraction(UIElement& root);

private:
    static void RaiseLoading(UIElement& element, Elements& loaded);
    static void EndDragsAndFlyouts(UIElement& element);
};

} // namespace Platform
