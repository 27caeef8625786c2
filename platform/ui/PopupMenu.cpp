/*
 * Shows the labels of the commands as a menu and runs the chosen command.
 */
#include "platform/ui/PopupMenu.h"

#include "platform/core/Task.h"
#include "platform/ui/UserPrompts.h"
#include "platform/ui/Window.h"

namespace Platform {

Task<> PopupMenu::ShowForSelectionAsync(Rect selection) const
{
    std::vector<std::string> labels;
    for (const UICommand& command : Commands)
        labels.push_back(command.Label);
    const auto choice = UserPrompts().AskCommand(labels, {selection.X, selection.Y + selection.Height});
    // Takes a copy of the commands, since the menu may be gone when the choice arrives. Without a
    // choice, nothing runs.
    return Then(choice, Window::Current().Lifetime(), [commands = Commands](const auto& closed) {
        ReportingErrors([&] {
            if (const auto index = Result(closed))
                commands.at(*index).Invoked();
        });
    });
}

} // namespace Platform
