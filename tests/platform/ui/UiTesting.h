#pragma once

#include "platform/ui/Grid.h"
#include "platform/ui/StackPanel.h"
#include "platform/ui/Window.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

namespace Testing {

template <class T>
std::shared_ptr<T> Named(const std::string& name)
{
    auto element = std::make_shared<T>();
    element->set_AccessibleName(name);
    return element;
}

/// Shows the elements one above the other, in equal shares of a window of 1000 × 600.
inline std::shared_ptr<Platform::Grid> Show(const std::vector<Driver::Element>& elements)
{
    auto root = std::make_shared<Platform::Grid>();
    root->set_RowDefinitions(std::vector<Platform::RowDefinition>(elements.size()));
    for (const auto& element : elements) {
        Platform::Grid::SetRow(*element, static_cast<int>(root->Children().size()));
        root->AddChild(element);
    }
    Platform::Window::Current().set_Content(root);
    Platform::Window::Current().Activate();
    Driver::Resize(1000, 600);
    return root;
}

/// Subscribes a handler without arguments for the life of the element.
template <class Event>
void On(Platform::UIElement& element, Event& event, std::function<void()> handler)
{
    element.KeepAlive(
        std::make_shared<Platform::Subscription>(event.Subscribe([handler](auto&, auto&) { handler(); })));
}

} // namespace Testing
