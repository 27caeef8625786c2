#pragma once

#include "platform/core/StorageFile.h"
#include "platform/ui/UserPrompts.h"

#include <memory>

namespace Platform {

// Pickers start in the working directory, and need not outlive their tasks.

struct FileOpenPicker {
    std::vector<std::string> FileTypeFilter; ///< extensions with their dots

    /// Null if the user cancels.
    Task<std::shared_ptr<StorageFile>> PickSingleFileAsync() const;
    /// Empty if the user cancels.
    Task<std::vector<std::shared_ptr<StorageFile>>> PickMultipleFilesAsync() const;
};

struct FileSavePicker {
    std::vector<FileTypeChoice> FileTypeChoices;

    /// Adds the first extension to a name that has none, and asks before choosing a file that exists. Null if the user
    /// cancels. The file is neither created nor changed.
    Task<std::shared_ptr<StorageFile>> PickSaveFileAsync() const;
};

} // namespace Platform
