/*
 * Plays the walk-through off screen, then writes a screenshot and two tables of results to the
 * output folder. `main` prepares the display, the application and the error reporter, in that
 * order, before it runs `Tour`. An error that reaches `Fail` turns the exit code into 1.
 */
#include "platform/core/Errors.h"
#include "platform/core/StorageFile.h"
#include "tools/tour/WalkThrough.h"

#include <QApplication>

#include <filesystem>
#include <iostream>

namespace {

void Tour(const std::string& studyFolder, const std::filesystem::path& outputFolder)
{
    Driver::Analyst analyst(1600, 900);
    const auto results = Kelvor::Tour::WalkThrough(analyst, studyFolder);

    // Made only after the walk-through, so that a failure there leaves no new folder behind.
    std::filesystem::create_directories(outputFolder);
    const std::string screenshot = outputFolder / "screenshot.png";
    const Platform::StorageFile channels(outputFolder / "channel-results.tsv");
    const Platform::StorageFile targets(outputFolder / "target-results.tsv");
    Driver::MoveTo("Kelvor", {}); // off the button that was clicked last
    Driver::SaveScreenshot(screenshot);
    channels.ReplaceContents(results.channels.Text());
    targets.ReplaceContents(results.targets.Text());

    std::cout << "Screenshot:      " << screenshot << "\n"
              << "Channel results: " << channels.Path() << " (" << results.channels.Rows().size() << " rows)\n"
              << "Target results:  " << targets.Path() << " (" << results.targets.Rows().size() << " rows)\n";
}

// The reporter returns nothing, so this carries a failure to the exit code.
bool hasFailed = false;

void Fail(const std::string& error)
{
    std::cerr << "kelvor_tour: " << error << "\n";
    hasFailed = true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || argv[1][0] == '-') {
        std::cerr << "Usage: kelvor_tour STUDY_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }

    // Comes first because Qt picks its platform when the application object is built.
    Driver::UseOffScreenDisplay();
    const QApplication application(argc, argv);
    Platform::SetErrorReporter(Fail);
    Platform::ReportingErrors([&] { Tour(argv[1], std::filesystem::absolute(argv[2])); });
    return hasFailed ? 1 : 0;
}
