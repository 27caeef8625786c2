/*
 * Runs the main view model through whole user workflows without a window: opening files, loading
 * libraries and targets, selecting, integrating, deisotoping, saving and closing. Samples are
 * written to a temporary folder as real data files and then opened by command, with scripted
 * answers in place of the pickers. Commands finish asynchronously, so the fixture pumps events
 * until the buttons are enabled again before a test looks at the results. Expected areas are
 * computed from peak heights, and most checks read the bars, the sample names or the copied result
 * text.
 */
#include "Kelvor/view_models/MainViewModel.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "tests/support/Await.h"
#include "tests/support/Builders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/driver/ScriptedPrompts.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace Kelvor::ViewModels {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

// Target files use these columns, tab-separated, and rows must keep the order. A library needs
// Formula columns as well, so this text alone serves as a faulty library in a later test.
constexpr std::string_view TargetTitles = "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime";

/// A library with the one compound whose M+2 falls on 762.6.
std::string LibraryWith(const std::string& formula)
{
    return std::string(TargetTitles) + "\tFormula\tMS2Formula\tMS2FormulaType\n" +
           "PC 34:1\t760.6\t184.1\t25\tPositive\t0\t10\t" + formula + "\tC5H15NO4P\tConstantProduct\n";
}

/// The main view model without a window. Each sample has a peak on 760.6 and a smaller one on 762.6.
class MainViewModelTest : public testing::Test {
protected:
    // The second peak is 300 high whatever height is passed, and the tests compute with that
    // number. Changing secondQ1 moves its channel: 760.7 lies close enough to 760.6 to fall within
    // one tolerance, while 800 gives a channel that other samples lack.
    std::string WriteSample(const std::string& name, double height, double time = 5, double secondQ1 = 762.6)
    {
        const auto sample = MakeDataFile(name, {{MakeTransition(760.6), MakePeaks({{time, height}})},
                                                {MakeTransition(secondQ1), MakePeaks({{time, 300}})}});
        return folder.Write(name + ".kvd", DataFileHandler::SerializeData(*sample)).Path();
    }

    // The answer has to be queued before the command runs and asks for it. The command returns
    // nothing to await, so its end is recognised by the buttons becoming enabled.
    void Perform(void (MainViewModel::*command)(), std::vector<std::string> picked)
    {
        prompts.WillPick(std::move(picked));
        std::invoke(command, *main);
        Driver::Settle();
        RunEventsUntil([&] { return main->IsUIButtonsEnabled(); });
    }

    void Open(std::vector<std::string> paths) { Perform(&MainViewModel::OpenFile, std::move(paths)); }

    void LoadLibrary(const std::string& text)
    {
        Perform(&MainViewModel::LoadLibrary, {folder.Write("library.txt", text).Path()});
    }

    // Channels are addressed in list order: with the default sample, 0 is 760.6 and 1 is 762.6.
    void SelectChannel(std::size_t index) { main->set_selectedChannel(main->channels()->Items().at(index)); }

    /// Adds a target to the selected channel and selects it, as the rows' view would.
    MainViewModel::Item AddTarget(double start, double end)
    {
        main->targetInfoControlViewModel()->AddNewTarget();
        const auto target = main->targets()->Items().back();
        main->targetInfoControlViewModel()->set_SelectedTarget(target);
        // The rows' view model and the main one each keep a selection, so both are told.
        main->set_selectedTarget_TargetInfoControlView(target);
        // Must follow the selection. Before it, Zone would still be the window of the channel or
        // of the earlier target.
        Zone().Set(start, end);
        return target;
    }

    // Gives the window of whatever is selected at the moment, so ask again after each selection
    // instead of keeping the reference.
    TimeWindow& Zone() { return *main->chromControlViewModel()->integrationTimeWindow(); }

    // Flattens the graph's groups into one row. For a selected channel that means one bar per data
    // file, in file order, so index 1 is the second file.
    std::vector<double> Bars()
    {
        std::vector<double> bars;
        for (const auto& values : *main->barGraphControlViewModel()->areas())
            bars.insert(bars.end(), values.begin(), values.end());
        return bars;
    }

    std::vector<std::string> SampleNames()
    {
        std::vector<std::string> names;
        for (const auto& dataFile : *main->dataFiles())
            names.push_back(dataFile->SampleName());
        return names;
    }

    std::string CopiedChannelResults()
    {
        main->ResultsToClipBoard();
        return Driver::ClipboardText();
    }

    // Members are destroyed in reverse order: the view model goes before the prompts and the
    // folder it works with.
    TemporaryFolder folder;
    Driver::ScriptedPrompts prompts;
    std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
    // Area grows in proportion to height, so a peak of height 600 is expected to give 600 times
    // this value when its window covers it fully.
    const double areaPerHeight = Peak{.height = 1}.Area();
};

TEST_F(MainViewModelTest, OpensInPickingOrderAndEachFileOnce)
{
    const std::string a = WriteSample("A", 1), b = WriteSample("B", 2);
    NotificationLog log(main->PropertyChanged);
    // B is picked twice but kept once, and the order is that of the picking, not of the names.
    Open({b, a, b});
    EXPECT_THAT(SampleNames(), ElementsAre("B", "A"));
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({"areasOfSelectedTarget", "channels", "dataFiles"}));
    // Both files measure the same two transitions, so they share two channels instead of having
    // four.
    EXPECT_EQ(main->channelListControlViewModel()->targets()->size(), 2u);
    EXPECT_FALSE(main->progressRingIsActive());
}

TEST_F(MainViewModelTest, AFileThatCannotBeReadIsNamedAndNothingIsAdded)
{
    const std::pair<std::string, const char*> cases[] = {
        {folder.Write("bad.kvd", "not a data file").Path(), "bad.kvd\nError: File format invalid"},
        {folder.File("vanished.kvd").Path(), "vanished.kvd\n"}};
    for (const auto& [path, message] : cases) {
        // A readable sample is picked along with the bad file, and it is not added either: one
        // failure cancels the whole opening.
        Open({WriteSample("A", 1), path});
        EXPECT_THAT(prompts.messages.back().content, HasSubstr(message));
        EXPECT_THAT(SampleNames(), IsEmpty());
        EXPECT_FALSE(main->progressRingIsActive());
    }
}

TEST_F(MainViewModelTest, CommandsWaitWhileFilesAreBeingOpened)
{
    prompts.WillPick({WriteSample("A", 1000)});
    // Posts another command at the moment the progress ring turns on, so that it arrives in the
    // middle of the opening. Finding sample A in its output shows that it ran after the file was
    // there.
    const auto onBusy = main->RegisterPropertyChangedCallback(MainViewModel::progressRingIsActiveProperty, [&] {
        if (!main->progressRingIsActive())
            return;
        Platform::Window::Current().Dispatcher().RunAsync([&] { main->ResultsToClipBoard(); });
    });
    main->OpenFile();
    // The ring is also off before the opening starts, so the sample names are needed to tell the
    // end from the beginning.
    RunEventsUntil([&] { return !main->progressRingIsActive() && !SampleNames().empty(); });
    EXPECT_THAT(Driver::ClipboardText(), HasSubstr("\tA\t"));
}

TEST_F(MainViewModelTest, DeisotopingNewFilesLeavesThePanesToTheUiThread)
{
    Open({WriteSample("A", 1000)});
    LoadLibrary(LibraryWith("C42H83NO8P"));
    SelectChannel(1);
    main->set_IsDeisotoped(true);
    std::set<std::thread::id> threads;
    // Subscribed after the preparations, to watch just the second opening. One element in the set,
    // this thread's id, means that no notification came from a worker.
    const auto watch = main->PropertyChanged.Subscribe([&](auto) { threads.insert(std::this_thread::get_id()); });
    Open({WriteSample("B", 2000)});
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
    // Sample B has 300 on 762.6. Falling below half of that shows that the isotope share of its
    // 2000 peak was subtracted on arrival.
    EXPECT_LT(Bars().at(1), 150 * areaPerHeight);
}

TEST_F(MainViewModelTest, BarsFollowTheWindowTheStandardAndTheCalibration)
{
    Open({WriteSample("A", 600), WriteSample("B", 1200), WriteSample("C", 900)});
    SelectChannel(1);
    const auto standard = AddTarget(4, 6);
    standard->set_IsInternalStandard(true);
    SelectChannel(0);
    // The peaks sit at 5, so a window starting there takes half of each area.
    Zone().Set(5, 6);
    const double half = areaPerHeight / 2;
    EXPECT_THAT(Bars(), Pointwise(DoubleNear(0.1), {600 * half, 1200 * half, 900 * half}));

    const auto analyte = AddTarget(4, 6);
    // The standard lies on the second channel, where each sample has 300. The ratios are 600/300 =
    // 2, 1200/300 = 4 and 900/300 = 3.
    main->Analyzer()->SetNormalizedByTarget(analyte, standard);
    EXPECT_THAT(Bars(), Pointwise(DoubleNear(1e-6), {2.0, 4.0, 3.0}));
    // Halving the standard's area to that of 150 doubles the ratios, though the analyte itself is
    // untouched.
    standard->IntegrationTimeWindow()->set_start(5);
    EXPECT_THAT(Bars(), Pointwise(DoubleNear(1e-6), {4.0, 8.0, 6.0}));

    // The first two files become calibration points: ratio 4 is level 10 and ratio 8 is level 20,
    // or 2.5 per unit. The third file's ratio of 6 then reads as 15.
    for (const int i : {0, 1}) {
        main->dataFiles()->at(i)->set_DataFileType(DataFileType::Standard);
        main->dataFiles()->at(i)->set_Level(10 * (i + 1));
    }
    EXPECT_THAT(Bars(), Pointwise(DoubleNear(1e-6), {10.0, 20.0, 15.0}));

    // Integrating anew gives the target a reference shape, to which all three peaks are alike.
    analyte->IntegrationTimeWindow()->set_end(5.9);
    // The pane shows the target's own window, so a change made on the target appears here as well.
    EXPECT_EQ(Zone(), TimeWindow(4, 5.9));
    EXPECT_THAT(Bars(), Pointwise(DoubleNear(1e-6), {1.0, 1.0, 1.0}));
}

TEST_F(MainViewModelTest, SelectingNeverMovesAWindowAndTheChannelReplacesALostTarget)
{
    Open({WriteSample("A", 600)});
    SelectChannel(0);
    Zone().Set(1, 2);
    const auto target = AddTarget(4, 6);
    // Losing the target hands the pane back to the channel with its window still at 1 to 2. Edits
    // then reach the channel and leave the target's 4 to 6 alone.
    main->set_selectedTarget_TargetInfoControlView(nullptr);

    EXPECT_EQ(main->typeOfLastSelectedItem(), IntegrationTargetType::Channel);
    EXPECT_EQ(Zone(), TimeWindow(1, 2));
    Zone().Set(2, 3);
    EXPECT_EQ(*main->selectedChannel()->IntegrationTimeWindow(), TimeWindow(2, 3));
    EXPECT_EQ(*target->IntegrationTimeWindow(), TimeWindow(4, 6));
}

TEST_F(MainViewModelTest, WithTheTargetListActiveATargetIsShownOverAllItsChannels)
{
    // The target at 760.65 lies 0.05 from both channels, so it covers the two of them.
    Open({WriteSample("A", 600, 5, 760.7)});
    Perform(&MainViewModel::LoadTargetDefinitionsFile,
            {folder.Write("t.tdf", std::string(TargetTitles) + "\nT\t760.65\t184.1\t25\tPositive\t4\t6").Path()});
    main->set_IsTargetListControlViewActive(true);
    main->set_selectedTarget_TargetInfoControlView(main->targets()->Items().front());
    Zone().Set(4.1, 5.9);
    // No channel is selected in this test. The one file gives two bars, one for each channel of
    // the target, with the nearly full areas of 600 and 300.
    EXPECT_THAT(Bars(), Pointwise(DoubleNear(0.1), {600 * areaPerHeight, 300 * areaPerHeight}));
    EXPECT_EQ(main->chromControlViewModel()->targetKelvor()->front().second->size(), 2u);
    EXPECT_EQ(main->targetEditControlViewModel()->currentIntegrationTarget()->CompoundName(), "T");
}

TEST_F(MainViewModelTest, NewTargetsGetUnusedNamesAndRemovalSelectsANeighbour)
{
    Open({WriteSample("A", 600)});
    const auto rows = main->targetInfoControlViewModel();
    rows->AddNewTarget();
    EXPECT_TRUE(main->targets()->empty()) << "no channel is selected yet";

    SelectChannel(0);
    // The library's compound supplies the name for targets on this channel; later ones get a
    // number to stay unique.
    LoadLibrary(LibraryWith("C42H83NO8P"));
    const ItemList added = {AddTarget(1, 2), AddTarget(3, 4), AddTarget(5, 6)};
    EXPECT_EQ(added[0]->CompoundName(), "PC 34:1");
    EXPECT_EQ(added[2]->CompoundName(), "PC 34:1 (2)");

    added[1]->set_CompoundName("PC 34:1"); // equal to the first one now, which must stay
    // Removing the middle target selects the one after it. Removing what is then the last has no
    // successor, so the selection goes back to the first. With two equal names present, removal
    // has to go by the object and not by its name.
    for (const auto& [removed, selectedNext] : {std::pair(1, 2), std::pair(2, 0)}) {
        rows->SelectTarget(added[removed]);
        rows->set_SelectedTarget(added[removed]);
        rows->RemoveTarget();
        EXPECT_TRUE(added[selectedNext]->IsSelected());
    }
    EXPECT_THAT(rows->itemsSource()->Items(), ElementsAre(added[0]));

    rows->set_SelectedTarget(added[0]);
    rows->RemoveTarget();
    EXPECT_TRUE(main->targetListControlViewModel()->targets()->empty());
}

TEST_F(MainViewModelTest, ANewTargetTakesTheSelectedRowsWindowAndOnlyItsOwnChannel)
{
    Open({WriteSample("A", 600, 5, 760.7)}); // a neighbour within the default tolerance
    SelectChannel(0);
    const auto rows = main->targetInfoControlViewModel();
    const auto first = AddTarget(4, 6);
    ASSERT_TRUE(first->IsSelected());
    // The first target is still selected, and the new one starts with its window of 4 to 6.
    rows->AddNewTarget();
    const auto second = main->targets()->Items().back();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->IntegrationTimeWindow()->start(), 4);
    EXPECT_EQ(second->IntegrationTimeWindow()->end(), 6);
    EXPECT_EQ(second->Transition(), main->channels()->Items().at(0)->Transition());
    // The neighbour at 760.7 would also match by tolerance, but a target added from a channel is
    // tied to that channel alone.
    for (const auto& target : {first, second}) {
        const auto channels = std::ranges::count_if(target->RelatedTargets(), [](const auto& item) {
            return item->TargetType() == IntegrationTargetType::Channel;
        });
        EXPECT_EQ(channels, 1) << target->CompoundName();
    }

    int emptied = 0;
    const auto subscription = rows->TargetEmpty.Subscribe([&](auto&) { ++emptied; });
    for (const auto& target : {second, first}) {
        rows->set_SelectedTarget(target);
        rows->SelectTarget(target);
        rows->RemoveTarget();
    }
    // Two targets are removed on the same channel, yet the event comes once.
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(main->targets()->empty());
}

TEST_F(MainViewModelTest, NothingOfAClosedFileOrItsChannelStays)
{
    Open({WriteSample("A", 600), WriteSample("B", 600, 5, 800)});
    // Index 2 is the channel at 800, which exists in sample B alone and has to vanish together
    // with that file.
    SelectChannel(2);
    AddTarget(4, 6);
    const auto grid = main->chromControlViewModel();
    // Held weakly, so that the test itself does not keep the file alive. The pointer locked for
    // the call below is gone when that statement ends, and expiry then proves that nothing else
    // holds the file.
    const std::weak_ptr closed = main->dataFiles()->back();
    grid->FileCloseRequested.Raise(*grid, closed.lock());

    EXPECT_TRUE(closed.expired());
    EXPECT_TRUE(grid->canvasControlViewModels()->empty());
    EXPECT_THAT(Bars(), IsEmpty());
    EXPECT_TRUE(main->targetInfoControlViewModel()->itemsSource()->empty());
    EXPECT_EQ(main->targetEditControlViewModel()->currentIntegrationTarget()->CompoundName(), "");
}

TEST_F(MainViewModelTest, WhatArrivesWhileDeisotopingIsOnIsDeisotopedOnce)
{
    const std::string a = WriteSample("A", 1000), b = WriteSample("B", 2000);
    // Samples, library and averages arrive in separate steps, so each kind can come before or
    // after deisotoping is switched on. The steps use whichever view model is current.
    const auto analyse = [&] {
        Open({a});
        LoadLibrary(LibraryWith("C42H83NO8P"));
        Open({b});
        main->GenerateAveragedChromsAndAddAsDataFile();
    };
    analyse();
    const std::string plain = CopiedChannelResults();
    main->set_IsDeisotoped(true);
    const std::string deisotoped = CopiedChannelResults();

    main = std::make_unique<MainViewModel>();
    // Here the switch is on before anything is loaded. The results must equal those of switching
    // it on at the end.
    main->set_IsDeisotoped(true);
    analyse();
    EXPECT_EQ(CopiedChannelResults(), deisotoped);
    // Passing through the unset state and back must not subtract the isotopes a second time.
    main->set_IsDeisotoped(std::nullopt);
    main->set_IsDeisotoped(true);
    EXPECT_EQ(CopiedChannelResults(), deisotoped);

    SelectChannel(1);
    EXPECT_LT(Bars().at(1), 150 * areaPerHeight);
    // Switching off restores the measured data: the bar returns to 300 and the copied text to that
    // of the untouched run.
    main->set_IsDeisotoped(false);
    EXPECT_NEAR(Bars().at(1), 300 * areaPerHeight, 0.1);
    EXPECT_EQ(CopiedChannelResults(), plain);
}

TEST_F(MainViewModelTest, DerivedFilesAndDetectedTargetsShowAtOnce)
{
    // With no files open there is nothing to average, and no empty file may appear.
    main->GenerateAveragedChromsAndAddAsDataFile();
    EXPECT_THAT(SampleNames(), IsEmpty());

    Open({WriteSample("A", 90'000), WriteSample("B", 600, 5, 800)});
    SelectChannel(0);
    const auto rows = main->targetInfoControlViewModel();
    main->FindFeaturesAndAddTargetsForDataFile(main->dataFiles()->front()); // which has nothing on 800
    // Sample A has peaks on two of the three channels, so two targets arise. The rows list just
    // the one on the selected channel.
    EXPECT_EQ(main->targets()->size(), 2u);
    EXPECT_EQ(rows->itemsSource()->size(), 1u);
    main->AddTargetsAboveIntensityThreshold();
    EXPECT_EQ(rows->itemsSource()->size(), 2u);

    main->GenerateAveragedChromsAndAddAsDataFile();
    EXPECT_THAT(SampleNames(),
                ElementsAre("A", "B", "Averaged", "Averaged_Dif(1)", "Averaged_Dif(2)", "Averaged_Dif(3)"));
    // Two samples, one average and three differences make six files, and the graph and the grid
    // show them without a new selection.
    EXPECT_EQ(Bars().size(), 6u);
    EXPECT_EQ(main->chromControlViewModel()->canvasControlViewModels()->size(), 6u);
}

TEST_F(MainViewModelTest, GroupingTagsReachTheGroupedGraph)
{
    Open({WriteSample("Ctl 1", 100), WriteSample("ctl 2", 300), WriteSample("Drug", 700)});
    SelectChannel(0);
    // Extra spaces and the repeated tag are ignored, leaving two groups. Case does not matter
    // either: "Ctl 1" and "ctl 2" average to (100 + 300) / 2 = 200.
    main->set_groupByString(" ctl  drug ctl");
    const auto& averages = main->groupedBarGraphControlViewModel()->averages();
    ASSERT_EQ(averages.size(), 2u);
    EXPECT_NEAR(averages.At("ctl"), 200 * areaPerHeight, 0.1);
}

TEST_F(MainViewModelTest, SavedWindowsComeBackOnThePresentTimeAxis)
{
    const std::string early = WriteSample("early", 600, 5.0), late = WriteSample("late", 600, 5.4);
    const std::string saved = folder.File("saved.tdf").Path();
    Open({early, late});
    SelectChannel(0);
    Zone().Set(4, 6);
    main->Anchor(); // 5.0 and 5.4 meet at 5.2
    AddTarget(5.2, 6.2);
    // The name is picked without an extension, and the file is later read back as saved.tdf.
    Perform(&MainViewModel::ExportTargetDefinitionsToFile, {folder.File("saved").Path()});

    const auto windowLoadedWith = [&](std::vector<std::string> files) {
        // A fresh view model makes sure that the window can come from nowhere but the file. Its
        // numbers are copied out before the next call replaces the model.
        main = std::make_unique<MainViewModel>();
        Open(std::move(files));
        Perform(&MainViewModel::LoadTargetDefinitionsFile, {saved});
        const TimeWindow& window = *main->targets()->Items().at(0)->IntegrationTimeWindow();
        return std::vector{window.start(), window.end()};
    };
    // The peak of the late sample was at 5.2 on the anchored axis and is at 5.4 on its own, so the
    // window moves by 0.2. With both samples the shifts of -0.2 and +0.2 cancel, and without files
    // the saved numbers stand.
    EXPECT_THAT(windowLoadedWith({late}), Pointwise(DoubleNear(1e-9), {5.4, 6.4}));
    EXPECT_THAT(windowLoadedWith({early, late}), Pointwise(DoubleNear(1e-9), {5.2, 6.2}));
    EXPECT_THAT(windowLoadedWith({}), ElementsAre(5.2, 6.2));
}

TEST_F(MainViewModelTest, AFailedSaveIsToldAndLeavesTheOldFile)
{
    // Called directly because no picker is expected to open, so no answer is queued.
    main->ExportTargetDefinitionsToFile();
    EXPECT_THAT(prompts.pickers, IsEmpty()) << "there is nothing to save";

    Open({WriteSample("A", 600)});
    SelectChannel(0);
    AddTarget(4, 6);
    const auto file = folder.Write("targets.tdf", "old");
    {
        // Bound to this block, so the limit is lifted before the file is read back below.
        const FileSizeLimit limit(20);
        Perform(&MainViewModel::ExportTargetDefinitionsToFile, {file.Path()});
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_THAT(prompts.messages[0].content, HasSubstr("targets.tdf"));
    EXPECT_EQ(file.OpenForRead()->ReadToEnd(), "old");
}

TEST_F(MainViewModelTest, ABadListOfTargetsIsNamedWithItsFaultAndAddsNothing)
{
    const std::string badRow = std::string(TargetTitles) + "\nT\t700\t184\t25\tPositive\t4\t6\nU\tabc\t1\t\t\t1\t2";
    const struct {
        void (MainViewModel::*command)();
        Platform::StorageFile file;
        const char* fault;
    } cases[] = {{&MainViewModel::LoadLibrary, folder.Write("a.txt", TargetTitles), "\"Formula\""},
                 {&MainViewModel::LoadLibrary, folder.Write("huge.txt", LibraryWith("C99999999999")), "ine 2"},
                 {&MainViewModel::LoadTargetDefinitionsFile, folder.Write("b.tdf", "Q1\tQ3"), "\"CE\""},
                 {&MainViewModel::LoadTargetDefinitionsFile, folder.Write("c.tdf", badRow), "ine 3"},
                 {&MainViewModel::LoadTargetDefinitionsFile, folder.File("gone.tdf"), "IOException"}};
    // The title checked after the loop is that of the last message, so the file that was never
    // written must remain the last case. Its title says that the file may be locked.
    for (const auto& c : cases) {
        Perform(c.command, {c.file.Path()});
        EXPECT_THAT(prompts.messages.back().content, AllOf(HasSubstr(c.file.Name()), HasSubstr(c.fault)));
    }
    EXPECT_EQ(prompts.messages.back().title, "ファイルがロックされている可能性があります");
    EXPECT_TRUE(main->targets()->empty());
}

} // namespace
} // namespace Kelvor::ViewModels
