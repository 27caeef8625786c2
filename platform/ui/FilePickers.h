#pragma once

#include "platform/core/StorageFile.h"
#include "platform/ui/UserPrompts.h"

#include <optional>

namespace Platform {

// Pickers start in the working directory, and need not outlive their tasks.

struct FileOpenPicker {
    std::vector<std::string> FileTypeFilter; ///< extensions with their dots

    /// Nothing if the user cancels.
    Task<std::optional<StorageFile>> PickSingleFileAsync() const;
    /// Empty if the user cancels.
    Task<std::vector<StorageFile>> PickMultipleFilesAsync() const;
};

struct FileSavePicker {
    std::vector<FileTypeChoice> FileTypeChoices;

    /// Adds the first extension to a name that has none, and asks before choosing a file that exists. Nothing if the
    /// user cancels. The file is neither created nor changed.
    Task<std::optional<StorageFile>> PickSaveFileAsync() const;
};

} // namespace Platform
