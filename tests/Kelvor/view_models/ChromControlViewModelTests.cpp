/*
 * Tests the grid of chromatogram panels together with a real list view in a window, because panels
 * get and lose their canvases as the view scrolls. The fixture forwards the view's events to the
 * grid, as a page would; Open makes samples and Show hands them to the grid, redraws it and waits
 * for the layout. Tests then drag, scroll or use the menu, and read the result from the panels'
 * axes, their pixels or the clipboard. Panels are 400 by 300 unless a test changes that, which
 * gives the row and pixel numbers used below.
 */
#include "Kelvor/view_models/ChromControlViewModel.h"

#include "Kelvor/Views/ChromGridView.h"
#include "Kelvor/view_models/PanelSheet.h"
#include "platform/ui/Flyout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/Window.h"
#include "tests/support/Await.h"
#include "tests/support/Builders.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Pixels.h"
#include "tools/driver/ScriptedPrompts.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

using namespace Kelvor;
using namespace Kelvor::ViewModels;
using namespace Platform;
using namespace Testing;
using KelvorLibraryUWP::ChromGeometry;
using testing::ElementsAre;

namespace {

/// A grid three panels wide and not quite two high, over 0 to 10 minutes. Sample i has a peak of 1000 at 3 minutes and
/// one of 100 × (i + 1) at 7.
struct ChromGridTest : testing::Test {
    ChromGridTest()
    {
        view->set_ItemTemplate(std::make_shared<DataTemplate>([] { return std::make_shared<Grid>(); }));
        view->set_ItemsSource(grid.incrementalCanvasViewModels());
        view->set_SelectionMode(ListViewSelectionMode::None);
        view->set_Width(1250);
        view->set_Height(500);
        // The handlers are attached before the view gets into the window, so the grid hears of the
        // very first containers.
        events += view->ContainerContentChanging.Subscribe(
            [this](auto& sender, auto& args) { grid.mainGridView_ContainerContentChanging(sender, args); });
        events += view->ScrollViewerViewChanged.Subscribe(
            [this](auto&, auto&) { grid.mainGridView_ScrollViewerViewChanged(); });
        events += grid.IntegrationEndTimeSet.Subscribe([this](auto&) { ++finishedDrags; });
        grid.set_mainGridView(view);
        grid.set_displayTimeWindow(std::make_shared<TimeWindow>(0, 10));
        grid.set_displayIntensityRange(std::make_shared<IntensityRange>(IntensityRange{0, 5000}));

        const auto root = std::make_shared<Grid>();
        root->AddChild(view);
        Window::Current().set_Content(root);
        Window::Current().Activate();
        Driver::Resize(1400, 720);
    }

    // Appends to the files and numbers from S0 each time, so a second call in one test would give
    // two samples the same name.
    void Open(int count)
    {
        for (int i = 0; i < count; ++i) {
            const auto peaks = MakePeaks({{3, 1000, 0.3}, {7, 100.0 * (i + 1), 0.3}}, 0, {0, 10, 101});
            files.push_back(MakeDataFile("S" + std::to_string(i), {{MakeTransition(760.6), peaks}}));
        }
        Show(files);
    }

    void Show(const DataFileList& shown)
    {
        TracesPerFile traces;
        for (const auto& file : shown)
            traces.Add(file, file->Kelvor());
        grid.set_targetKelvor(std::move(traces));
        // Replacing the traces is followed by an explicit redraw, and Settle lets layout and
        // drawing finish, so callers can read axes and pixels straight away.
        grid.Invalidate();
        Driver::Settle();
    }

    // The index is a position in the grid, not in the files; the two differ once samples have been
    // removed or added again.
    CanvasControlViewModel& PanelAt(std::size_t index) const { return *(*grid.incrementalCanvasViewModels())[index]; }
    double TopOfAxis(std::size_t index) const { return PanelAt(index).cg().DisplayIntensityRange().max; }

    // A point in a panel for a time on its axis. It holds only while the display window is 0 to 10
    // minutes; times outside that fall beside the plot, which one drag uses on purpose. 150 is
    // half the height of a panel.
    Point At(double minutes) const
    {
        const auto& layout = PanelAt(0).cg().Layout();
        return {layout.originX + layout.plotAreaWidth * minutes / 10, 150};
    }

    void ScrollTo(double offset)
    {
        grid.scrollViewer()->ChangeView(offset);
        Driver::Settle();
    }

    void ChooseFromMenu(const std::string& sample, const std::string& command)
    {
        // Set before the click, because the menu asks for its answer as soon as it opens.
        prompts.WillChoose(command);
        Driver::Click(sample, {.button = Driver::MouseButton::Right});
    }

    static QImage ClipboardPicture()
    {
        // The copy arrives some time after the command. The wait ends with any bitmap on the
        // clipboard, so it suits one copy per test.
        Driver::WaitUntil([] { return !Driver::ClipboardBytes("image/bmp").empty(); });
        return QImage::fromData(QByteArray::fromStdString(Driver::ClipboardBytes("image/bmp")), "BMP");
    }

    Driver::ScriptedPrompts prompts;
    DataFileList files;
    ChromControlViewModel grid{nullptr};
    std::shared_ptr<Views::ChromGridView> view = std::make_shared<Views::ChromGridView>();
    int finishedDrags = 0;
    // Declared last and so destroyed first, before the view, the counter and the grid that the
    // handlers use.
    Subscriptions events;
};

TEST_F(ChromGridTest, PanelsKeepTheirPlaceAndNewOnesStartWithThePresentSettings)
{
    Open(4);
    Show({files[0], files[1], files[2]});
    const auto* kept = &PanelAt(2);
    grid.set_IsInZoomMode(true);
    grid.set_canvasControlSize({300, 225});
    grid.integrationTimeWindow()->Set(6, 8);
    // The order passed in does not matter: panels that stay keep their order, S1 goes, and S3 is
    // added at the end. S2 moves from place 2 to place 1 but remains the same object.
    Show({files[3], files[2], files[0]});

    EXPECT_THAT((std::vector{PanelAt(0).Name(), PanelAt(1).Name(), PanelAt(2).Name()}), ElementsAre("S0", "S2", "S3"));
    EXPECT_EQ(&PanelAt(1), kept);
    // S3 has peaks of 1000 at 3 minutes and 400 at 7. A top of 400 shows that the new panel took
    // over both zoom mode and the window from 6 to 8.
    EXPECT_NEAR(TopOfAxis(2), 400, 1e-6);
    for (const char* sample : {"S0", "S3"})
        EXPECT_EQ(Driver::Find(sample)->RenderSize(), (Size{300, 225}));
}

TEST_F(ChromGridTest, OnlySomeSettersAnnounceAnUnchangedValue)
{
    Open(1);
    // Created after Open, so that only the setters below are recorded. Each gets the value it
    // already has; the first two stay silent and the other five announce it.
    NotificationLog log(grid.PropertyChanged);
    grid.set_targetKelvor(grid.targetKelvor());
    grid.set_canvasControlSize({400, 300});
    grid.set_targetName("");
    grid.set_displayTimeWindow(grid.displayTimeWindow());
    grid.set_displayIntensityRange(grid.displayIntensityRange());
    grid.set_useCommonDisplayIntensityRange(false);
    grid.set_IsInZoomMode(false);
    EXPECT_THAT(log.Take(), ElementsAre("targetName", "displayTimeWindow", "displayIntensityRange",
                                        "useCommonDisplayIntensityRange", "IsInZoomMode"));
}

TEST_F(ChromGridTest, ADragInEitherDirectionSetsTheWindowOfAllPanels)
{
    Open(2);
    // Forwards, backwards, and out of the plot on the left, where -5 is cut off to a start of 0.
    for (const auto& [from, to] : {std::pair{2.0, 4.0}, {8, 6}, {1, -5}}) {
        Driver::Drag("S0", At(from), At(to));
        const TimeWindow& window = *grid.integrationTimeWindow();
        // The tolerance is about one pixel: 10 minutes over a plot less than 400 wide is more than
        // 0.025 minutes a pixel. The end is also rounded to thousandths.
        EXPECT_NEAR(window.start(), std::max(std::min(from, to), 0.0), 0.03);
        EXPECT_NEAR(window.end(), std::max(from, to), 0.03);
        EXPECT_DOUBLE_EQ(window.end(), std::round(window.end() * 1000) / 1000);
        EXPECT_EQ(PanelAt(1).cg().IntegrationTimeWindow(), window);
    }
    EXPECT_EQ(finishedDrags, 3);

    // NaN differs even from itself, so a plain comparison would take it for a change each time
    // that grid and panels pass the window to each other.
    grid.integrationTimeWindow()->Set(NAN, 2); // must not echo for ever
    EXPECT_EQ(PanelAt(1).integrationTimeWindow()->end(), 2);
}

TEST_F(ChromGridTest, TheIntensityAxisFollowsTheModeButHoldsStillDuringADrag)
{
    Open(2);
    grid.displayTimeWindow()->Set(5, 10);
    grid.integrationTimeWindow()->Set(6, 8);
    Show(files);
    // Outside zoom mode the axis covers the whole trace: the peak of 1000 at 3 minutes counts,
    // although only 5 to 10 minutes are displayed.
    EXPECT_NEAR(TopOfAxis(1), 1000, 1e-6);
    grid.set_useCommonDisplayIntensityRange(true);
    Driver::Settle();
    EXPECT_EQ(TopOfAxis(1), 5000);
    grid.set_useCommonDisplayIntensityRange(false);
    grid.set_IsInZoomMode(true);
    grid.displayTimeWindow()->Set(0, 10);
    Driver::Settle();
    // In zoom mode the integration window decides, not the display window: between 6 and 8 minutes
    // panel 1 has only its peak of 200.
    EXPECT_NEAR(TopOfAxis(1), 200, 1e-6);

    Driver::Press("S0", {.at = At(2)});
    Driver::MoveTo("S0", At(4));
    // The window being dragged already covers the peak of 1000 at 3 minutes. Rescaling now would
    // move the curve under the pointer, so the axis waits for the release and the next update.
    EXPECT_NEAR(TopOfAxis(1), 200, 1e-6);
    Driver::Release("S0", {.at = At(4)});
    Show(files);
    EXPECT_NEAR(TopOfAxis(1), 1000, 1e-6);
}

TEST_F(ChromGridTest, ADragEndsHoweverItIsInterrupted)
{
    Open(30);
    // Three ways to lose the release of the mouse: a touch release reported instead, the panel
    // scrolled away (30 panels make 10 rows, 3000 high, so 2500 is the far end of a view of 500),
    // and its sample removed. The removal has to come last, since each round begins by pressing on
    // S0.
    const std::function<void()> interruptions[] = {
        [&] {
            PointerRoutedEventArgs touch;
            touch.DeviceType = PointerDeviceType::Touch;
            const auto canvas = PanelAt(0).canvasControl();
            canvas->PointerReleased.Raise(*canvas, touch);
        },
        [&] { ScrollTo(2500); },
        [&] {
            Show({files[1], files[2]});
        },
    };
    for (const auto& interrupt : interruptions) {
        ScrollTo(0);
        Driver::Press("S0", {.at = At(2)});
        ASSERT_TRUE(PanelAt(1).IsDisplayIntensityRangeLocked());
        interrupt();
        EXPECT_FALSE(PanelAt(1).IsDisplayIntensityRangeLocked());
        // Lifts the button for the next round. It is done on the view, because the panel that was
        // pressed may be gone.
        Driver::Release(view);
    }
}

TEST_F(ChromGridTest, APanelNeverShowsAStaleCurve)
{
    Open(1);
    DataFile& file = *files[0];
    TraceData& data = file.Kelvor()[0]->TraceData();
    // The changes build on each other and their order matters. The second smoothing differs from
    // the first only in its width, and the second anchor step only in its target. Whatever uses
    // "data" must come before the trace that owns it is replaced. That replacement has the same
    // data under another transition, so the curve alone would not tell them apart.
    const std::function<void()> changes[] = {
        [&] { data.Smooth(9); },
        [&] { data.Smooth(21); },
        [&] { file.AddRetentionTimeAnchor(AnchorSource(), 3, 3.5); },
        [&] { file.RefineRetentionTimeAnchor(3, 4); },
        [&] { grid.displayTimeWindow()->Set(1, 9); },
        [&] { file.set_Kelvor({std::make_shared<SingleTrace>(MakeTransition(762.6), data)}); },
        [&] { file.set_Kelvor({}); },
        [&] { file.set_SampleName("renamed"); },
    };
    const auto canvas = PanelAt(0).canvasControl();
    for (const auto& change : changes) {
        const QImage before = PictureOf(*canvas);
        change();
        Show(files);
        EXPECT_NE(PictureOf(*canvas), before) << "change " << &change - changes;
    }
}

TEST_F(ChromGridTest, OnlyPanelsInViewHoldLayersAndThoseScrolledBackStillWork)
{
    Open(30);
    ScrollTo(1500);
    // At 1500 the view shows rows 5 and 6, panels 15 to 20. Row 4 ends exactly at 1500 and still
    // counts, which makes it 12 to 20.
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(PanelAt(i).cg().HasLayers(), i >= 12 && i < 21) << i;
    EXPECT_FALSE(PanelAt(0).canvasControl());

    // S1 lost its canvas by scrolling away; its menu has to work on the new one and still report
    // the right file.
    ScrollTo(0);
    DataFileList requests;
    events += grid.DetectFeaturesRequested.Subscribe([&](auto&, auto& file) { requests.push_back(file); });
    ChooseFromMenu("S1", "Detect Features");
    EXPECT_THAT(requests, ElementsAre(files[1]));
    EXPECT_THAT(prompts.menus, ElementsAre(ElementsAre("Close File", "Detect Features", "Copy Chromatogram (Low)",
                                                       "Copy Chromatogram (High)")));
}

TEST_F(ChromGridTest, AFileClosedFromItsOwnPanelIsFreed)
{
    Open(3);
    const std::weak_ptr closed = files[1];
    const std::weak_ptr trace = files[1]->Kelvor()[0];
    events += grid.FileCloseRequested.Subscribe([&](auto&, auto& file) {
        // Runs inside the panel's own menu command, so the panel is removed while its command is
        // still under way. Afterwards neither grid, view nor menu may hold on to the file or its
        // trace.
        std::erase(files, file);
        Show(files);
    });
    ChooseFromMenu("S1", "Close File");
    EXPECT_TRUE(Driver::FindAll("S1").empty());
    EXPECT_TRUE(closed.expired());
    EXPECT_TRUE(trace.expired());
}

TEST_F(ChromGridTest, ThePictureHoldsEveryPanelInOrderAlsoThoseNeverShown)
{
    // Without panels there is nothing to copy, and the result is false.
    EXPECT_FALSE(Await(grid.CopyChromatogramsToClipBoard(96)));
    // With one scale for all, the height of the second peak tells the samples apart and so proves
    // their order.
    grid.set_useCommonDisplayIntensityRange(true);
    Open(29);
    ASSERT_FALSE(PanelAt(28).canvasControl());
    EXPECT_TRUE(Await(grid.CopyChromatogramsToClipBoard(96)));

    const QImage picture = ClipboardPicture();
    // 29 panels in rows of three need 10 rows: 3 × 400 by 10 × 300. The last place stays empty,
    // which the loop checks with i = 29.
    ASSERT_EQ(picture.size(), QSize(1200, 3000));
    const auto& layout = PanelAt(0).cg().Layout();
    for (int i = 0; i < 30; ++i) {
        // From 6 minutes on, 100 pixels wide and down to the base line, so it holds the peak at 7
        // minutes but not the one at 3. For i = 4 the peak is 500 of 5000, a tenth of the plot's
        // height.
        const QRect secondPeak(i % 3 * 400 + qRound(At(6).X), i / 3 * 300 + 100, 100, qRound(layout.originY) - 99);
        const QRect curve = BoundsOf(picture, ChromGeometry::DeisotopedChartColor, 130, secondPeak);
        EXPECT_NEAR(curve.height(), i < 29 ? layout.plotAreaHeight * 100 * (i + 1) / 5000 : 0, 2) << i;
    }

    // The call itself does not throw; the error comes out when the result is awaited.
    const auto failing = grid.CopyChromatogramsToClipBoard(-1);
    EXPECT_THROW(Await(failing), ArgumentError);
}

TEST_F(ChromGridTest, OnePanelIsCopiedFromItsMenu)
{
    Open(2);
    ChooseFromMenu("S1", "Copy Chromatogram (High)");
    // The high setting gives two and a half times the panel's 400 by 300.
    EXPECT_EQ(ClipboardPicture().size(), QSize(1000, 750));
}

TEST(PanelSheet, NoPanelIsCutOff)
{
    const struct {
        std::size_t count;
        double gridWidth;
        Size size;
        // The first two keep the requested 192 dpi: 1250 holds three columns, and 300 is too
        // narrow for one but still gets one. The rest are held to about 16,380 pixels on the
        // longer side, as 8400 × 187.2 / 96 shows. If the grid's own columns would make the sheet
        // too tall, it gets more of them: 200 panels stand in 4 columns of 50 instead of one that
        // is 60,000 high.
        float dpi;
    } cases[] = {{5, 1250, {1200, 600}, 192},
                 {2, 300, {400, 600}, 192},
                 {112, 1620, {1600, 8400}, 187.2f},
                 {200, 500, {1600, 15000}, 104.9f},
                 {5000, 1250, {24800, 24300}, 63.4f}};
    for (const auto& c : cases) {
        const PanelSheet sheet(c.count, {400, 300}, c.gridWidth, 192);
        EXPECT_EQ(sheet.Size(), c.size) << c.count;
        EXPECT_NEAR(sheet.Dpi(), c.dpi, 0.1) << c.count;
    }
}

TEST_F(ChromGridTest, TheSampleTypeIsSteppedOrChosenFromTheFlyout)
{
    Open(1);
    // Starts from Unknown, so four taps go once round and end where they began.
    for (const auto type : {DataFileType::Standard, DataFileType::QC, DataFileType::Blank, DataFileType::Unknown}) {
        PanelAt(0).fileInfoTextBlock_Tapped();
        EXPECT_EQ(files[0]->DataFileType(), type);
    }

    const auto flyout = std::make_shared<Flyout>();
    const auto choice = std::make_shared<TextBlock>();
    flyout->set_Content(choice);
    // The tap handler opens the flyout attached to the element it is given, here the view.
    view->set_AttachedFlyout(flyout);
    // A text that names no type leaves QC as it is, but the flyout closes all the same.
    for (const char* text : {"QC", "anything else"}) {
        choice->set_Text(text);
        PanelAt(0).levelInfoTextBlock_Tapped(*view);
        EXPECT_TRUE(flyout->IsOpen());
        PanelAt(0).MenuFlyoutItem_Tapped(*choice);
        EXPECT_EQ(files[0]->DataFileType(), DataFileType::QC);
        EXPECT_FALSE(flyout->IsOpen());
    }
}

} // namespace
