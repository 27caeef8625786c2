#include "platform/ui/FilePickers.h"

#include "platform/core/Task.h"
#include "platform/ui/Window.h"

#include <QFileInfo>

namespace Platform {

namespace {

using Paths = Task<std::vector<std::string>>;
using SaveResult = TaskSource<std::optional<StorageFile>>;

std::string WithExtension(std::string path, const std::vector<FileTypeChoice>& choices)
{
    if (!QFileInfo(QString::fromStdString(path)).suffix().isEmpty() || choices.empty() ||
        choices.front().Extensions.empty())
        return path;
    if (path.ends_with('.'))
        path.pop_back();
    return path + choices.front().Extensions.front();
}

/// Asks until the user names a new file, agrees to replace one, or cancels.
void AskFileToSave(const std::vector<FileTypeChoice>& choices, const SaveResult& result)
{
    const Lifetime& window = Window::Current().Lifetime();
    Finally(UserPrompts().AskFileToSave(choices), window, [=, &window](const Paths& picked) {
        const auto paths = Result(picked);
        if (paths.empty())
            return result.CompleteWith([] { return std::nullopt; });
        const StorageFile file(WithExtension(paths.front(), choices));
        if (!QFileInfo::exists(QString::fromStdString(file.Path())))
            return result.CompleteWith([&] { return file; });
        Finally(UserPrompts().AskToReplace(file.Name()), window, [=](const Task<bool>& replaces) {
            if (Result(replaces))
                result.CompleteWith([&] { return file; });
            else
                AskFileToSave(choices, result);
        });
    });
}

} // namespace

Task<std::optional<StorageFile>> FileOpenPicker::PickSingleFileAsync() const
{
    return Then(UserPrompts().AskFilesToOpen(FileTypeFilter, false), Window::Current().Lifetime(),
                [](const Paths& picked) {
                    const auto paths = Result(picked);
                    return paths.empty() ? std::nullopt : std::optional(StorageFile(paths.front()));
                });
}

Task<std::vector<StorageFile>> FileOpenPicker::PickMultipleFilesAsync() const
{
    return Then(UserPrompts().AskFilesToOpen(FileTypeFilter, true), Window::Current().Lifetime(),
                [](const Paths& picked) {
                    const auto paths = Result(picked);
                    return std::vector<StorageFile>(paths.begin(), paths.end());
                });
}

Task<std::optional<StorageFile>> FileSavePicker::PickSaveFileAsync() const
{
    const SaveResult result;
    AskFileToSave(FileTypeChoices, result);
    return result.Task();
}

} // namespace Platform
