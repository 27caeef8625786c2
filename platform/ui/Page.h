#pragma once

#include "platform/ui/ContentControl.h"

namespace Platform {

struct NavigationEventArgs {
    Object Parameter;
};

/// A view that a frame navigates to.
class Page : public UserControl {
public:
    /// Called by the frame once the page is its content.
    virtual void OnNavigatedTo(NavigationEventArgs&) {}
};

} // namespace Platform
