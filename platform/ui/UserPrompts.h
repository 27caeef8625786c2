#pragma once

#include "platform/core/TaskFwd.h"
#include "platform/drawing/Coordinates.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct FileTypeChoice {
    std::string Name;
    std::vector<std::string> Extensions; ///< with their dots
};

/// Everything that pickers, dialogs and pop-up menus ask of the user. Real windows answer, unless a test or a script
/// has put itself in their place.
class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;

    /// The chosen paths; none if the user cancels.
    virtual Task<std::vector<std::string>> AskFilesToOpen(const std::vector<std::string>& extensions, bool several) = 0;
    virtual Task<std::vector<std::string>> AskFileToSave(const std::vector<FileTypeChoice>& choices) = 0;
    virtual Task<bool> AskToReplace(const std::string& fileName) = 0;
    virtual Task<> ShowMessage(const std::string& title, const std::string& content) = 0;
    /// The index of the chosen label. `position` is in window coordinates.
    virtual Task<std::optional<std::size_t>> AskCommand(const std::vector<std::string>& labels, Point position) = 0;
};

IUserPrompts& UserPrompts();

/// Chooses who answers (real windows if null), and returns the previous choice.
IUserPrompts* SetUserPrompts(IUserPrompts* prompts);

} // namespace Platform
