#pragma once

#include "platform/core/Object.h"
#include "platform/drawing/Coordinates.h"

#include <vector>

namespace Platform {

class UIElement;

struct RoutedEventArgs {
    UIElement* OriginalSource = nullptr; ///< the element that raised the event
};

struct TappedRoutedEventArgs : RoutedEventArgs {};
struct DoubleTappedRoutedEventArgs : RoutedEventArgs {};

enum class PointerDeviceType { Touch, Pen, Mouse };

struct PointerRoutedEventArgs : RoutedEventArgs {
    PointerDeviceType DeviceType = PointerDeviceType::Mouse;
    Point Position; ///< relative to the sender
    bool IsLeftButtonPressed = false;
    bool IsRightButtonPressed = false;
    bool Handled = false; ///< set to keep the event from the control itself and from its ancestors
};

struct SizeChangedEventArgs {
    Size NewSize;
};

struct DataContextChangedEventArgs {
    Object NewValue;
};

struct SelectionChangedEventArgs : RoutedEventArgs {
    std::vector<Object> AddedItems;
    std::vector<Object> RemovedItems;
    bool IsUserChoice = false; ///< made with mouse or keyboard, not by the program
};

} // namespace Platform
