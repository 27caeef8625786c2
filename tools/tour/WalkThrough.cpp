/*
 * Drives the window through a fixed script and returns the two tables that it copies at the end.
 * The steps share the state of one `Analyst`, so their order matters: files and library come
 * before the anchor, and targets before the choice of their standards. A dialog found after
 * loading ends the script with an exception.
 */
#include "tools/tour/WalkThrough.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <filesystem>

namespace Kelvor::Tour {
namespace {

constexpr const char* InternalStandard = "PC 28:0 (IS)";
/// Its own peak is a shoulder on the heavy isotopes of PC 34:1.
constexpr const char* Analyte = "PC 34:0";

std::vector<std::string> DataFilesIn(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".kvd")
            paths.push_back(entry.path());
    }
    if (paths.empty())
        throw Platform::IOError("There is no data file in " + folder + ".");
    // A directory is listed in no particular order; sorting makes the runs repeatable.
    std::ranges::sort(paths);
    return paths;
}

void StopAtADialog(Driver::Analyst& analyst)
{
    // Reports the first message only, as "title: content".
    if (const auto& messages = analyst.Prompts().messages; !messages.empty())
        throw Platform::Error(messages.front().title + ": " + messages.front().content);
}

} // namespace

Results WalkThrough(Driver::Analyst& analyst, const std::string& studyFolder)
{
    analyst.OpenFiles(DataFilesIn(studyFolder));
    analyst.LoadLibrary(studyFolder + "/library.txt");
    StopAtADialog(analyst);

    analyst.ChooseChannelOf(InternalStandard);
    analyst.SetPanelSize(340);
    analyst.DragWindow(0, 2.9, 3.4);
    analyst.Push("Add anchor");

    analyst.LoadTargets(studyFolder + "/targets.tdf");
    StopAtADialog(analyst);
    analyst.MarkAsStandard(0);

    analyst.Filter("PC 34: or PC 36:");
    analyst.ChooseChannelOf(Analyte);
    analyst.SelectTarget(0);
    analyst.ChooseStandard(0, InternalStandard);
    analyst.Switch("Zoom", true);
    analyst.Switch("Common scale", true);
    analyst.Switch("Deisotope", true);

    // Braces evaluate from left to right, so the channels are copied before the targets.
    return {analyst.CopyChannelResults(), analyst.CopyTargetResults()};
}

} // namespace Kelvor::Tour
