#include "Kelvor/view_models/MainViewModel.h"
#include "platform/ui/Window.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/Recalculation.h"

// What the user may do while a long opening runs: the window must neither lose what is being opened nor fail.

using namespace Driver;
using namespace Kelvor;
using namespace Testing;

namespace {

class BusyWindow : public Scenario {
protected:
    BusyWindow()
    {
        for (int s = 0; s < 200; ++s)
            paths.push_back(WriteSample("S" + std::to_string(s), {{700, {.height = 100.0 + s}}, {800, {}}}));
    }

    static bool IsFrozen() { return Platform::Window::Current().IsContentFrozen(); }

    /// Resizes, scrolls and clicks about the window for as long as it is frozen; returns how often.
    int ActWhileFrozen() const
    {
        int rounds = 0;
        for (; IsFrozen(); ++rounds) {
            Resize(rounds % 2 ? 1280 : 900, rounds % 2 ? 720 : 600);
            Wheel("Chromatograms", rounds % 2 ? 5 : -5);
            for (const char* control : {"Add target", "Copy channel results", "Channels", "Deisotope"})
                Click(control);
        }
        return rounds;
    }

    std::vector<std::string> paths;
};

TEST_F(BusyWindow, ResizingScrollingAndClickingWhileManyFilesOpenDoesNoHarm)
{
    // With a channel chosen, so that the grid grows under the scrolling.
    analyst->OpenFiles({paths[0]});
    analyst->ChooseChannel(Channel(700));
    analyst->StartOpeningFiles(paths);
    EXPECT_GT(ActWhileFrozen(), 0) << "the opening was over before the test could act";
    analyst->WaitUntilIdle();

    EXPECT_EQ(analyst->ViewModel().Analyzer()->DataFiles()->size(), paths.size());
    EXPECT_EQ(analyst->ListedChannels(), (std::vector{Channel(700), Channel(800)}));
    EXPECT_EQ(analyst->PanelCount(), paths.size());
    EXPECT_EQ(Discrepancy(*analyst->ViewModel().Analyzer()), "");
    EXPECT_EQ(analyst->CopyChannelResults().Where({{"Target", Channel(700)}}).size(), paths.size());
}

TEST_F(BusyWindow, ClosingWhileManyFilesOpenEndsTheProgramCleanly)
{
    analyst->StartOpeningFiles(paths);
    ASSERT_TRUE(IsFrozen());
    Resize(900, 600);
    Click("Channels");
    analyst.reset();
    EXPECT_FALSE(IsFrozen());

    // And the next run starts as usual.
    analyst = std::make_unique<Analyst>(1280, 720);
    analyst->OpenFiles({paths[0]});
    EXPECT_EQ(analyst->ViewModel().Analyzer()->DataFiles()->size(), 1u);
}

} // namespace
