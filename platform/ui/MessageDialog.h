#pragma once

#include "platform/core/TaskFwd.h"

#include <string>

namespace Platform {

/// A message with a Close button. It need not outlive its task.
struct MessageDialog {
    std::string Content;
    std::string Title = {};

    /// Finishes when the user has closed the dialog.
    Task<> ShowAsync() const;
};

/// From now on, `ReportError` shows a dialog, from the event loop. Errors wait their turn, and one that is on screen or
/// waiting already is not shown again.
void ShowErrorsInDialogs();

} // namespace Platform
