#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

struct VisualTreeHelper {
    static std::size_t GetChildrenCount(const UIElement& element) { return element.VisualChildren().size(); }

    static std::shared_ptr<UIElement> GetChild(const UIElement& element, std::size_t index)
    {
        return element.VisualChildren().at(index);
    }
};

} // namespace Platform
