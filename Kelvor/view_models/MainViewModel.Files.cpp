/*
 * Opens data files, loads libraries and target definitions and saves definitions, and decides who
 * may use the analysis meanwhile. LendAnalyzer freezes the window while a task works on the
 * analysis; until it ends, WhenAnalyzerIsFree queues actions instead of running them. A picked
 * file passes through WhenPicked or OpenFile into that gate, as the analysis may have been lent
 * while the picker was open. When the task ends, the panes are refreshed first, then the window
 * thaws, and the queue runs in order.
 */
#include "Kelvor/view_models/MainViewModel.h"

#include "Kelvor/view_models/TargetFiles.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/core/Parallel.h"
#include "platform/core/Task.h"
#include "platform/ui/FilePickers.h"
#include "platform/ui/MessageDialog.h"

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

/// The file's name, and the reason beneath it.
std::string Explain(const StorageFile& file, std::exception_ptr error)
{
    return file.Name() + "\n" + Describe(error);
}

void Tell(std::string title, std::string content)
{
    MessageDialog{std::move(content), std::move(title)}.ShowAsync();
}

std::exception_ptr ErrorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

/// All of them side by side, or the error of the first that cannot be read.
DataFileList ReadAll(const std::vector<StorageFile>& storageFiles)
{
    DataFileList dataFiles(storageFiles.size());
    ParallelFor(storageFiles.size(), [&](std::size_t i) {
        // Each call fills the slot of its own file, so the result keeps the order of the picked
        // files whichever is read first. The error is wrapped to name the file.
        if (const auto error = ErrorOf([&] { dataFiles[i] = DataFileHandler::DeserializeData(storageFiles[i]); }))
            throw Error(Explain(storageFiles[i], error));
    });
    return dataFiles;
}

} // namespace

void MainViewModel::WhenAnalyzerIsFree(std::function<void()> action)
{
    // The freeze token doubles as the sign that the analysis is lent. An action may run before
    // this returns or long after, so it must own what it captures.
    if (_freeze)
        _waitingForAnalyzer.push_back(std::move(action));
    else
        action();
}

/// Keeps the UI thread away from the analysis until the task that `start` returns has finished. Then `finish` gets the
/// task's error, or null, and brings the panes up to date before they may draw again.
void MainViewModel::LendAnalyzer(const std::function<Task<>()>& start, std::function<void(std::exception_ptr)> finish)
{
    set_IsUIButtonsEnabled(false);
    // Set before the start, since the task may touch the analysis as soon as it exists.
    _freeze = Window::Current().FreezeContent();

    Task<> task;
    // If start throws before it returns a task, the error is put into a failed task. It then takes
    // the same way through finish, and the window is thawed.
    if (const auto error = ErrorOf([&] { task = start(); }))
        task = RunNow([&] { std::rethrow_exception(error); });

    Finally(task, _lifetime, [this, finish = std::move(finish)](const Task<>& finished) {
        {
            // Taking the token out of the member frees the analysis for finish and what it calls,
            // while the window stays frozen until the end of this block.
            const Window::FreezeToken untilPanesAreCurrent = std::move(_freeze);
            // The inner ErrorOf hands the task's error to finish. The outer call catches what
            // finish itself throws, so that the ring and the buttons are still reset.
            ReportingErrors([&] { finish(ErrorOf([&] { Result(finished); })); });
            ShowProgressRing(false);
            set_IsUIButtonsEnabled(true);
        }
        Window::Current().set_PointerCursor({CoreCursorType::Arrow, 1});
        // The queue is emptied before it runs, because an action may lend the analysis again. If
        // A, B and C wait and A opens files, B and C are queued anew behind it. Each reports its
        // own error, so a failure does not drop the rest.
        for (auto& action : std::exchange(_waitingForAnalyzer, {}))
            ReportingErrors([&] { WhenAnalyzerIsFree(std::move(action)); });
    });
}

void MainViewModel::WhenPicked(const Task<std::optional<StorageFile>>& picking,
                               void (MainViewModel::*action)(const StorageFile&))
{
    Finally(picking, _lifetime, [this, action](const auto& picked) {
        // Without a picked file nothing happens. The bound action holds a copy of the file, as it
        // may outlast the picker's task.
        if (const auto storageFile = Result(picked))
            WhenAnalyzerIsFree(std::bind_front(action, this, *storageFile));
    });
}

void MainViewModel::OpenFile()
{
    Finally(FileOpenPicker{{".kvd"}}.PickMultipleFilesAsync(), _lifetime, [this](const auto& picked) {
        if (const auto storageFiles = Result(picked); !storageFiles.empty())
            WhenAnalyzerIsFree([this, storageFiles] { OpenPickedFiles(storageFiles); });
    });
}

void MainViewModel::OpenPickedFiles(const std::vector<StorageFile>& storageFiles)
{
    // Runs on another thread after this method has returned, so it owns its copy of the file list.
    // All files are read before the analysis is touched; one unreadable file thus leaves it
    // unchanged.
    const auto readAndAdd = [&analyzer = *_analyzer, storageFiles] {
        const DataFileList dataFiles = ReadAll(storageFiles);
        WithoutDeisotoping(analyzer, [&] { analyzer.AddDataFiles(dataFiles); });
    };
    const auto start = [&] {
        const Task<> opening = Run(readAndAdd);
        // Drops the error, which finish reports.
        _awaitOpening = [opening] { ErrorOf([&] { Result(opening); }); };
        return opening;
    };
    ShowProgressRing(true);
    LendAnalyzer(start, [this](std::exception_ptr error) {
        // Needed after an error too: the files may have been added before deisotoping them failed.
        ShowNewDataFiles();
        if (error)
            Tell("Cannot open the data files", Describe(error));
    });
}

void MainViewModel::LoadLibrary()
{
    WhenPicked(FileOpenPicker{{".txt"}}.PickSingleFileAsync(), &MainViewModel::LoadPickedLibrary);
}

void MainViewModel::LoadPickedLibrary(const StorageFile& storageFile)
{
    // The library is read inside start, so that a file that cannot be read ends in the same
    // message as a failed task.
    const auto start = [&] { return _analyzer->AddLibraryItems(TargetFiles::ReadLibrary(storageFile, *_analyzer)); };
    LendAnalyzer(start, [this, storageFile](std::exception_ptr error) {
        if (error)
            return Tell("Cannot load the library", Explain(storageFile, error));
        UpdateChannelListControlViewModel();
        // The new targets have not been deisotoped yet, so it is done afresh for all.
        if (_analyzer->IsDeisotoped())
            DeisotopingForAllTargets();
    });
}

void MainViewModel::LoadTargetDefinitionsFile()
{
    WhenPicked(FileOpenPicker{{".tdf"}}.PickSingleFileAsync(), &MainViewModel::LoadPickedDefinitions);
}

void MainViewModel::LoadPickedDefinitions(const StorageFile& storageFile)
{
    // Must be called within a handler, where there is a current exception.
    const auto reason = [&] { return Explain(storageFile, std::current_exception()); };
    try {
        // The file is read completely before targets are added, so a read error adds none. The
        // panes are refreshed only if AddTargets returns true.
        if (_analyzer->AddTargets(TargetFiles::ReadDefinitions(storageFile, *_analyzer)))
            ShowNewTargets();
    } catch (const IOError&) {
        Tell("ファイルがロックされている可能性があります", "IOException\n\n" + reason());
    } catch (const AccessError&) {
        Tell("ファイルにアクセスできません",
             "ファイルが他のアプリケーションによって開かれている可能性があります\n\n" + reason());
    } catch (const Error&) {
        Tell("Cannot load the targets", reason());
    }
}

void MainViewModel::ExportTargetDefinitionsToFile()
{
    WhenAnalyzerIsFree([this] {
        const FileSavePicker picker{{{"Target Definition File", {".tdf"}}}};
        // Checked once the analysis is free, so that targets from a task still running count.
        // Without targets no picker opens.
        if (!targets()->empty())
            WhenPicked(picker.PickSaveFileAsync(), &MainViewModel::SaveDefinitionsAs);
    });
}

void MainViewModel::SaveDefinitionsAs(const StorageFile& storageFile)
{
    if (const auto error = ErrorOf([&] { TargetFiles::WriteDefinitions(storageFile, *_analyzer); }))
        Tell("Cannot save the targets", Explain(storageFile, error));
}

} // namespace Kelvor::ViewModels
