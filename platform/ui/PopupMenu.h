#pragma once

#include "platform/core/TaskFwd.h"
#include "platform/drawing/Coordinates.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct UICommand {
    std::string Label;
    std::function<void()> Invoked; ///< may run after its maker is gone
};

/// A context menu. It need not outlive its task.
struct PopupMenu {
    std::vector<UICommand> Commands;

    /// Opens beneath `selection`, given in window coordinates. Finishes once the menu has closed and the chosen
    /// command has run; the command's error goes to `ReportError`.
    Task<> ShowForSelectionAsync(Rect selection) const;
};

} // namespace Platform
