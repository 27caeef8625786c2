#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

struct VisualTreeHelper {
    static std::size_t GetChildrenCount(const UIElement& element) { return element.VisualChildren().size(); }

    static std::shared_ptr<UIElement> GetChild(const UIElement& element, std::size_t index)
    {
        return element.VisualChildren().at(index);
    }

    /// The first `T` in a depth-first walk that starts with `element` itself; null if there is none.
    template <class T>
    static std::shared_ptr<T> FindFirst(UIElement& element)
    {
        auto found = element.As<T>();
        for (std::size_t i = 0; !found && i < GetChildrenCount(element); ++i)
            found = FindFirst<T>(*GetChild(element, i));
        return found;
    }
};

} // namespace Platform
