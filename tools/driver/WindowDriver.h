#pragma once

#include "platform/ui/UIElement.h"

#include <concepts>

/// Operates the current window, which must be activated, as a user would: mouse, wheel and key events enter through the
/// window and find their own way to a control. Each action ends with `Settle`. Whatever cannot be done is an error.
namespace Driver {

using Element = std::shared_ptr<Platform::UIElement>;

/// Has Qt work without a display, and not complain of what it then lacks. Call it before the Qt application is made.
void UseOffScreenDisplay();

/// The visible elements with this accessible name, open flyouts included, in reading order. Of a list, only the rows
/// that are at least partly in view count, and labels only if no control has the name.
std::vector<Element> FindAll(const std::string& name);
Element Find(const std::string& name, std::size_t index = 0);

/// An element, given as such or by its accessible name.
struct Target {
    Target(const std::string& name) : element(Find(name)) {}
    Target(const char* name) : element(Find(name)) {}
    template <std::derived_from<Platform::UIElement> T>
    Target(std::shared_ptr<T> given) : element(std::move(given))
    {}

    Element element;
};

/// Runs the event loop until layout, painting and the continuations of finished tasks are done.
void Settle();
/// Runs the event loop until `isDone()`, for two minutes at most.
void WaitUntil(const std::function<bool()>& isDone);
void Resize(int width, int height);

enum class MouseButton { Left, Right };

/// Where and how the mouse acts on an element.
struct Mouse {
    std::optional<Platform::Point> at = {}; ///< relative to the element; its centre by default
    MouseButton button = MouseButton::Left;
    bool control = false, shift = false;
};

void Click(const Target& target, Mouse mouse = {});
void DoubleClick(const Target& target, Mouse mouse = {});
void Press(const Target& target, Mouse mouse = {});
void MoveTo(const Target& target, Platform::Point point);
void Release(const Target& target, Mouse mouse = {});
/// Presses the left button at `from`, moves in a few steps, and releases it at `to`.
void Drag(const Target& target, Platform::Point from, Platform::Point to);
/// Positive notches scroll down.
void Wheel(const Target& target, int notches);

/// One key as Qt writes it: "Return", "Tab", "Shift+Tab", "Ctrl+A", "PgDown", "Down", "Space", "Esc".
void PressKey(const std::string& key);
/// Types at the focus, key by key.
void Type(const std::string& text);
/// Clicks a box and types over its text, without committing it.
void ReplaceText(const Target& box, const std::string& text);
/// Opens a combo box and clicks the entry with this text.
void Choose(const Target& comboBox, const std::string& text);

/// What a text block, box, button or combo box shows.
std::string TextOf(const Target& target);
/// The texts of all visible text blocks and boxes in an element, in reading order.
std::vector<std::string> TextsIn(const Target& target);
/// Null if no element has the focus.
Element FocusedElement();

std::string ClipboardText();
/// Empty if the clipboard offers no such format.
std::string ClipboardBytes(const std::string& mimeType);
/// Repaints the whole window now.
void Repaint();
/// The format follows the extension.
void SaveScreenshot(const std::string& path);

} // namespace Driver
