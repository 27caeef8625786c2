/*
 * Runs the whole app with its real main window and works it as a user would, through clicks, keys
 * and drags on controls found by their accessible names. The fixture launches the app and scripts
 * the answers of the file pickers; most tests then open two samples, act on the page, and compare
 * what the controls show with what the view models and data hold. Loading and layout do not finish
 * within the click that starts them, so the helpers wait before anything is read.
 */
#include "Kelvor/App.h"
#include "Kelvor/Views/MainView.h"
#include "Kelvor/view_models/MainViewModel.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/markup/Elements.h"
#include "platform/ui/GridSplitter.h"
#include "tests/support/Builders.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/driver/ScriptedPrompts.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

// What the views add to their view models: the wiring of the markup, and the little code behind it.

using namespace Driver;
using namespace Kelvor;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

class MainWindow : public testing::Test {
protected:
    MainWindow()
    {
        app.OnLaunched({});
        Resize(1280, 720);
    }

    // The helpers go through App::MainPage(), so they work only once the constructor has launched
    // the app. Being static, they can be called from lambdas that capture nothing.
    static ViewModels::MainViewModel& ViewModel() { return *App::MainPage()->ViewModel(); }
    static DataFile& Sample(std::size_t index) { return *(*ViewModel().Analyzer()->DataFiles())[index]; }
    static IntegrationTarget& TargetAt(std::size_t index) { return *(*ViewModel().targets())[index]; }

    static void ClickChannel(std::size_t row) { Click(Find("Channels")->As<ListView>()->ContainerFromIndex(row)); }

    /// Opens two samples of two channels, and chooses the first channel.
    void OpenSamples()
    {
        std::vector<std::string> paths;
        for (const std::string name : {"A", "A sample with a long name"}) {
            // The second channel's peak is nine times as high as the first's, so sorting by area
            // has to turn the order round.
            const auto file = MakeDataFile(name, {{MakeTransition(700), MakePeaks({{.height = 100}})},
                                                  {MakeTransition(800), MakePeaks({{.height = 900}})}});
            paths.push_back(folder.Write(name + ".kvd", DataFileHandler::SerializeData(*file)).Path());
        }
        // The answer has to be in place before the click, which is what opens the picker.
        prompts.WillPick(paths);
        Click("Open data files");
        // Both conditions count: the panels must exist, and the commands must be enabled again, or
        // the next click could meet a disabled button.
        WaitUntil([] { return ViewModel().numberOfPanels() == 2 && ViewModel().IsUIButtonsEnabled(); });
        Settle();
        ClickChannel(0);
    }

    // Members are destroyed in reverse order, so the app goes first, while the prompts and the
    // folder with its files still exist.
    TemporaryFolder folder;
    ScriptedPrompts prompts;
    App app;
};

// Visits an element before its descendants. The content of an attached flyout is walked
// separately, whether or not the flyout is open, so controls in closed flyouts are covered too.
void ForEachElement(UIElement& element, const std::function<void(UIElement&)>& visit)
{
    visit(element);
    for (const auto& child : element.VisualChildren())
        ForEachElement(*child, visit);
    if (const auto flyout = element.AttachedFlyout())
        ForEachElement(*flyout->Content(), visit);
}

double LeftOf(const UIElement& element)
{
    // Both sides of a comparison are measured against the same null target, so elements with
    // different parents can be compared.
    return element.TransformToVisual(nullptr).Offset.X;
}

TEST_F(MainWindow, EveryControlHasANameAndAToolTip)
{
    OpenSamples();
    // Adds a row of target editors, so that these are checked as well.
    Click("Add target");
    int controls = 0;
    ForEachElement(*App::MainPage(), [&](UIElement& element) {
        if (element.As<ButtonBase>() || element.As<TextInput>() || element.As<ComboBox>() || element.As<Slider>() ||
            element.As<GridSplitter>() || (element.As<TextBlock>() && element.IsTabStop())) {
            ++controls;
            EXPECT_NE(element.AccessibleName(), "") << element.ToolTip();
            EXPECT_NE(element.ToolTip(), "") << element.AccessibleName();
        }
    });
    // Guards against a walk that finds next to nothing, in which case the checks above would pass
    // without testing anything.
    EXPECT_GT(controls, 40);
}

TEST_F(MainWindow, ASmallScreenShowsTwoPanelsAbreastAndClearsTheCaptionButtons)
{
    OpenSamples();
    Click("Average"); // enough panels for a scroll bar
    // The second panel has to start at least one panel width, 400, to the right of the first; had
    // it wrapped to the next row, it would start at the same place.
    EXPECT_GE(LeftOf(*Find("A sample with a long name")), LeftOf(*Find("A")) + 400);
    EXPECT_EQ(App::MainPage()->ActualWidth(), 1280);
    EXPECT_EQ(App::MainPage()->titleBarBar->ActualWidth(),
              1280 - Window::Current().CoreTitleBar().SystemOverlayRightInset());
}

TEST_F(MainWindow, ANarrowWindowDropsTheCopyCaptionsInsteadOfSqueezingTheCommands)
{
    // Taken at a width of 1280 and compared again at 960: the caption of the copy command goes,
    // while this button keeps its size.
    const double width = Find("Open data files")->ActualWidth();
    EXPECT_EQ(TextOf("Copy target results"), "Copy target results");
    Resize(960, 540);
    EXPECT_EQ(TextOf("Copy target results"), "");
    EXPECT_EQ(Find("Open data files")->ActualWidth(), width);
}

TEST_F(MainWindow, OnlyTheLongCommandsAreDisabledWhileBusy)
{
    ViewModel().set_IsUIButtonsEnabled(false);
    std::vector<std::string> disabled;
    ForEachElement(*App::MainPage(), [&](UIElement& element) {
        if (!element.IsEnabled())
            disabled.push_back(element.AccessibleName());
    });
    // The list is exact and in the order of the walk, so a control that is newly disabled while
    // busy, or moved on the page, changes it.
    EXPECT_THAT(disabled, ElementsAre("Open data files", "Load library", "Load targets", "Save targets", "Average",
                                      "Copy chromatograms", "Deisotope"));
}

TEST_F(MainWindow, TheSideBarRunsItsCommandsAndNothingStaysPressed)
{
    OpenSamples();
    Click("Add target");
    // OpenSamples has already used a picker; only the three from the side bar are to be counted.
    prompts.pickers.clear();
    for (const char* name : {"Load library (side bar)", "Load targets (side bar)", "Save targets (side bar)"})
        Click(name);
    EXPECT_THAT(prompts.pickers, ElementsAre(ElementsAre(".txt"), ElementsAre(".tdf"), ElementsAre(".tdf")));
    // IsChecked can also be null, so this asks for "not true" rather than for false.
    EXPECT_NE(Find("Save targets (side bar)")->As<ToggleButton>()->IsChecked(), true);
}

TEST_F(MainWindow, ChoosingASortModeSwitchesSortingOn)
{
    OpenSamples();
    const auto sort = Find("Sort")->As<ToggleButton>();
    EXPECT_EQ(sort->IsChecked(), false);
    // The right button opens the flyout and does not toggle sorting; choosing a mode in it does
    // the switching on.
    Click(sort, {.button = MouseButton::Right});
    Click("Area");

    EXPECT_EQ(ViewModel().channelListControlViewModel()->SortMode(), "Area");
    EXPECT_EQ(sort->IsChecked(), true);
    EXPECT_FALSE(sort->AttachedFlyout()->IsOpen());
    EXPECT_THAT(TextsIn("Channels").front(), testing::HasSubstr("800"));
}

TEST_F(MainWindow, APanelEditsItsOwnSamplesTypeAndLevel)
{
    OpenSamples();
    Click(Find("Sample type", 1));
    Click("Sample level");
    ReplaceText("Level", "0.50");
    EXPECT_EQ(Sample(1).Level(), 0.5);
    // The level is taken over while typing, but the text stays as typed: turning "0.50" into "0.5"
    // at once would get in the way of the next key.
    EXPECT_EQ(TextOf(FocusedElement()), "0.50");
    // The letter O makes this no number. The level keeps its last valid value, and Return puts
    // that back into the box.
    ReplaceText("Level", "O.5");
    PressKey("Return");
    EXPECT_EQ(Sample(1).Level(), 0.5);
    EXPECT_EQ(TextOf(FocusedElement()), "0.5");

    Click("QC");
    EXPECT_EQ(TextOf(Find("Sample type", 1)), "QC:");
    EXPECT_EQ(TextOf("Sample level"), "0.5");
    EXPECT_EQ(Sample(0).DataFileType(), DataFileType::Unknown);
}

TEST_F(MainWindow, ASamplesTypeNeverCoversItsPlot)
{
    OpenSamples();
    const auto& panel = *ViewModel().chromControlViewModel()->canvasControlViewModels()->begin()->second;
    for (const double width : {160.0, 200.0, 300.0, 800.0}) {
        Find("Panel size")->As<Slider>()->set_Value(width);
        Settle();
        const Element type = Find("Sample type", 0);
        // Measured in the coordinates of the panel's own canvas, where the plot begins at
        // marginTop.
        const double bottom = type->TransformToVisual(panel.canvasControl().get()).Offset.Y + type->ActualHeight();
        EXPECT_LE(bottom, panel.cg().Layout().marginTop) << width;
    }
}

TEST_F(MainWindow, EveryEditorOfATargetRowSelectsItsRow)
{
    OpenSamples();
    Click("Add target");
    Click("Add target");
    for (const char* editor :
         {"Target name", "Target start", "Target end", "Internal standard", "Is internal standard"}) {
        // From the second editor on, each focus finds the other row selected, left by the step
        // before, so an editor that does not select its row is noticed.
        for (const std::size_t row : {0, 1}) {
            Find(editor, row)->Focus();
            Settle();
            EXPECT_EQ(ViewModel().selectedTarget().get(), &TargetAt(row)) << editor;
        }
    }
}

TEST_F(MainWindow, EachRowShowsItsOwnStandardAfterEveryRebuild)
{
    OpenSamples();
    Click("Add target");
    Click("Is internal standard");
    Click("Add target");
    Choose(Find("Internal standard", 1), TargetAt(0).CompoundName());

    ReplaceText(Find("Target name", 0), "Spike");
    // Tab commits the new name. The rows may be rebuilt by that, yet the focus has to arrive at
    // the next control of the same row.
    PressKey("Tab");
    EXPECT_EQ(FocusedElement(), Find("Is internal standard", 0));
    EXPECT_EQ(TextOf(Find("Internal standard", 1)), "Spike");
    // Going to another channel and back rebuilds the rows. The choice must return to row 1 and
    // must not be written into row 0, whose target has no standard.
    ClickChannel(1);
    ClickChannel(0);
    EXPECT_EQ(TextOf(Find("Internal standard", 1)), "Spike");
    EXPECT_EQ(TargetAt(0).NormalizedByTarget(), nullptr);

    Click(Find("Is internal standard", 0));
    EXPECT_EQ(Find("Internal standard", 1)->As<ComboBox>()->SelectedItem(), Object());
}

TEST_F(MainWindow, ATypedBoundStaysWithItsChannelWhenAnotherIsChosen)
{
    OpenSamples();
    const auto first = ViewModel().selectedChannel();
    ReplaceText("Selection end", "6.5");
    // No key commits the typed bound; the click on another channel does. It has to reach the first
    // channel, not the one just being selected.
    ClickChannel(1);
    EXPECT_EQ(first->IntegrationTimeWindow()->end(), 6.5);
    EXPECT_NE(ViewModel().selectedChannel()->IntegrationTimeWindow()->end(), 6.5);
    EXPECT_EQ(TextOf("Selection Q1"), "800");
}

TEST_F(MainWindow, TheTablesCellsFollowTheSplittersAndTheFit)
{
    OpenSamples();
    // A third has no exact short decimal form, so the value would change if the table wrote its
    // displayed text back on a refresh.
    Sample(1).set_Level(1.0 / 3);
    Click("Data files");
    Click("Refresh");
    EXPECT_EQ(Sample(1).Level(), 1.0 / 3);

    const auto table = Find("Data-file table")->As<ListView>();
    const auto cells = table->ContainerFromIndex(1)->ContentTemplateRoot()->VisualChildren();
    // A reference to the live list, whereas the next line copies the first width, to compare with
    // after the drag.
    const auto& widths = *ViewModel().detailedDataFilesListViewModel()->Width();
    const double before = widths[0];
    // From x = 2 to x = -98 is 100 to the left, so the column loses exactly 100. The cells fetched
    // before the drag must follow, without new ones being made.
    Drag("File column width", {2, 5}, {-98, 5});
    EXPECT_EQ(widths[0], before - 100);
    EXPECT_EQ(cells[0]->ActualWidth(), before - 100);

    DoubleClick("File column width");
    EXPECT_NEAR(cells[0]->ActualWidth(), cells[0]->As<TextBlock>()->NaturalWidth(), 1);
    EXPECT_EQ(LeftOf(*cells[1]), LeftOf(*table->Header()->VisualChildren()[1]));
}

} // namespace
