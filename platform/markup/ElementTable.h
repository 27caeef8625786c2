#pragma once

#include <memory>
#include <string>

// The elements and properties that the loader knows without asking the application.

namespace Platform {

class UIElement;

/// Null for an unknown name.
std::shared_ptr<UIElement> CreatePlatformElement(const std::string& typeName);

/// False if the element has no such property.
bool SetPlatformProperty(UIElement& element, const std::string& name, const std::string& text);

} // namespace Platform
