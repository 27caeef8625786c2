#pragma once

#include "platform/markup/Type.h"
#include "platform/ui/ContentControl.h"

#include <exception>

namespace Platform {

struct NavigationFailedEventArgs {
    Type SourcePageType;
    std::exception_ptr Exception;
};

/// Shows one page at a time.
class Frame : public ContentControl {
public:
    /// Shows a new page of this type, made through the application's type information. If that fails, raises
    /// `NavigationFailed`, whose handlers' errors reach the caller, and returns false.
    bool Navigate(Type pageType, Object parameter);

    ElementEvent<NavigationFailedEventArgs> NavigationFailed;
};

} // namespace Platform
