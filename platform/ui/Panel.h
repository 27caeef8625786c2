#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// Lays out any number of children. While it has none and no style, the pointer goes through it.
class Panel : public UIElement {
public:
    const std::vector<std::shared_ptr<UIElement>>& Children() const { return VisualChildren(); }
    void AddChild(std::shared_ptr<UIElement> child) { InsertChild(Children().size(), std::move(child)); }
    void InsertChild(std::size_t index, std::shared_ptr<UIElement> child)
    {
        InsertVisualChild(index, std::move(child));
    }
    void RemoveChild(UIElement& child) { RemoveVisualChild(child); }

protected:
    Panel();

    bool IsBlank() const override;
};

} // namespace Platform
