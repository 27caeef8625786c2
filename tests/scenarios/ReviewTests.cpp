/*
 * Drives the whole program through its window on ten open samples and compares what it shows and
 * copies with areas worked out from known Gaussian peaks. The fixture writes and opens the files
 * before a test's body runs. The tests then choose a channel, set a time window by drag or entry,
 * and read results back from panels, bars, tables or the clipboard. `openSamples` is the shared
 * record of what should be open, so a test that closes a file must erase its number before it
 * checks areas. Those area checks expect channel 700 to be the chosen one.
 */
#include "Kelvor/view_models/MainViewModel.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/Pixels.h"

#include <QClipboard>
#include <QGuiApplication>

// Looking through a study: channels, panels, drags and copies.

using namespace Driver;
using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double MinutesPerPixel = 0.04; ///< at most, in a panel of the usual size

/// More samples than the window has room for. On 700 the peaks are tall and narrow, on 800 low and broad.
class Review : public Scenario {
protected:
    // Must match the length of `openSamples`. It also sets the top of the common scale, as the
    // tallest narrow peak is 1000 × 10 = 10,000.
    static constexpr std::size_t SampleCount = 10;

    static std::string Name(std::size_t sample) { return "S" + std::to_string(sample); }
    // Narrow peaks grow from 1000 in S0 to 10,000 in S9, while broad ones shrink from 5000 to
    // 4100, so mixed-up samples or channels give wrong numbers.
    static Peak Narrow(std::size_t sample) { return {.time = 5, .height = 1000.0 * (sample + 1), .sigma = 0.2}; }
    static Peak Broad(std::size_t sample) { return {.time = 4, .height = 5000 - 100.0 * sample, .sigma = 0.8}; }

    // Channels are written as 800, 600, 700, so a list that reads 600, 700, 800 does not just
    // repeat the file's order. `openSamples` is already filled here, because member initialisers
    // run before the constructor's body.
    Review()
    {
        std::vector<std::string> paths;
        for (const std::size_t s : openSamples)
            paths.push_back(WriteSample(Name(s), {{800, Broad(s)}, {600, {.height = 10}}, {700, Narrow(s)}}));
        analyst->OpenFiles(paths);
    }

    /// The bars and the copied table must both hold the areas of the narrow peaks inside the zone.
    void ExpectAreasOfTheZone() const
    {
        // The limits come from the screen, so the expected areas follow the window that the drag
        // really gave, not the times the test asked for.
        const auto [start, end] = Zone();
        const Table table = analyst->CopyChannelResults();
        EXPECT_EQ(table.Rows().size(), 3 * openSamples.size());
        std::vector<double> areas;
        for (const std::size_t s : openSamples) {
            const auto row = table.RowOf(Channel(700), Name(s));
            areas.push_back(AreaBetween(Narrow(s), start, end));
            EXPECT_EQ(row.Number("Integration_StartTime"), start);
            EXPECT_EQ(row.Number("Integration_EndTime"), end);
            EXPECT_THAT(row.Number("Area"), IsAbout(areas.back())) << Name(s);
            // Channel 800 must keep its full area: a window set on 700 may not reach it.
            EXPECT_THAT(table.RowOf(Channel(800), Name(s)).Number("Area"), IsAbout(Broad(s).Area())) << Name(s);
        }
        // The bars are compared in order, so they must follow `openSamples`.
        ExpectBars(areas);
    }

    void ExpectZoneNear(double start, double end) const
    {
        EXPECT_NEAR(Zone().start, start, MinutesPerPixel);
        EXPECT_NEAR(Zone().end, end, MinutesPerPixel);
    }

    const KelvorLibraryUWP::ChromGeometry& Drawn(std::size_t panel) const
    {
        return analyst->PanelViewModel(panel).cg();
    }

    // Null as long as the clipboard holds no readable bitmap, so it can be polled.
    static QImage CopiedPicture() { return QImage::fromData(QByteArray::fromStdString(ClipboardBytes("image/bmp"))); }

    std::vector<std::size_t> openSamples = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

TEST_F(Review, FilterAndSortChangeTheListButNotTheChoice)
{
    EXPECT_THAT(analyst->ListedChannels(), ElementsAre(Channel(600), Channel(700), Channel(800)));
    analyst->Switch("Sort", true);
    // 700 leads with the greater height, 10,000 against 5000. By area 800 leads, since 5000 × 0.8
    // = 4000 exceeds 10,000 × 0.2 = 2000.
    EXPECT_THAT(analyst->ListedChannels(), ElementsAre(Channel(700), Channel(800), Channel(600)));
    analyst->SortBy("Area");
    EXPECT_THAT(analyst->ListedChannels(), ElementsAre(Channel(800), Channel(700), Channel(600)));

    analyst->ChooseChannel(Channel(800));
    // Down goes from 800 to 700, the next by area. The filter then hides 700, yet the drag below
    // must still act on it.
    PressKey("Down");
    analyst->Filter("600 or 800");
    EXPECT_THAT(TextsIn("Channels"), ElementsAre(Channel(800), "", Channel(600), ""));
    analyst->DragWindow(1, 4.9, 5.3);
    ExpectAreasOfTheZone();

    analyst->Switch("Sort", false);
    analyst->Filter("");
    for (const char* key : {"Tab", "Tab", "Tab", "Up"}) // from the filter, past two buttons
        PressKey(key);
    // With the list back in its first order, Up from the still chosen 700 lands on 600.
    EXPECT_EQ(TextOf("Selection Q1"), "600");
}

TEST_F(Review, EveryDragGivesTheAreasOfItsWindowInAllSamples)
{
    analyst->ChooseChannel(Channel(700));
    analyst->DragWindow(0, 4.8, 5.6);
    ExpectZoneNear(4.8, 5.6);
    ExpectAreasOfTheZone();

    // A drag that starts under the apex as it is drawn starts at the apex's time.
    const Element panel = analyst->Panel(1);
    const int top = qRound(Drawn(1).Layout().marginTop + 0.25 * Drawn(1).Layout().plotAreaHeight);
    // A band ten pixels high, a quarter of the way down the plot, cuts the symmetric peak on both
    // flanks, so the middle of the found bounds lies under the apex.
    const QRect tip =
        BoundsOf(PictureOf(*panel), KelvorLibraryUWP::ChromGeometry::DeisotopedChartColor, 60, QRect(0, top, 400, 10));
    Drag(panel, {tip.x() + tip.width() / 2.0, 150}, analyst->PointAt(1, 8));
    ExpectZoneNear(5, 8);

    const TimeRange beforeScrolling = Zone();
    EXPECT_THAT(FindAll(Name(9)), IsEmpty());
    Wheel("Chromatograms", 30);
    EXPECT_THAT(FindAll(Name(0)), IsEmpty());
    EXPECT_EQ(Zone(), beforeScrolling);
    // This drag runs from right to left, and the zone must still come out with its start before
    // its end.
    Drag(Name(9), analyst->PointAt(9, 5.1), analyst->PointAt(9, 3));
    ExpectZoneNear(3, 5.1);
    ExpectAreasOfTheZone();

    // The keys have stayed with the channel list, and each channel keeps a window of its own.
    PressKey("Down");
    // The neighbouring channel was never dragged, and its window reaches past the last data point
    // at 10 minutes.
    EXPECT_GT(Zone().end, 10);
    PressKey("Up");
    ExpectZoneNear(3, 5.1);
}

TEST_F(Review, ZoomScaleAndSizeChangeTheAxesButNoNumber)
{
    analyst->ChooseChannel(Channel(700));
    analyst->Enter("Selection start", "4.5");
    analyst->Enter("Selection end", "5.5");
    const std::string results = analyst->CopyChannelResults().Text();
    EXPECT_THAT(Drawn(0).DisplayIntensityRange().max, IsAbout(1000));
    EXPECT_THAT(Drawn(1).DisplayIntensityRange().max, IsAbout(2000));

    analyst->Switch("Common scale", true);
    EXPECT_THAT(Drawn(0).DisplayIntensityRange().max, IsAbout(10'000));
    analyst->Switch("Zoom", true);
    // The expected axis fits a margin of 1.5 window widths on each side: 4.5 − 1.5 = 3 and 5.5 +
    // 1.5 = 7. After the later drag to 5.2 to 6 the same rule gives 5.2 − 1.2 = 4.
    EXPECT_EQ(Drawn(0).DisplayTimeWindow(), TimeWindow(3, 7));
    analyst->SetPanelSize(240);
    EXPECT_EQ(Find(Name(0))->ActualWidth(), 240);
    EXPECT_EQ(Find(Name(8))->ActualHeight(), 180);
    EXPECT_EQ(Drawn(8).DisplayTimeWindow(), TimeWindow(3, 7));
    EXPECT_EQ(analyst->CopyChannelResults().Text(), results);

    // Zoomed axes follow the new window.
    analyst->DragWindow(4, 5.2, 6);
    ExpectZoneNear(5.2, 6);
    ExpectAreasOfTheZone();
    EXPECT_NEAR(Drawn(0).DisplayTimeWindow().start(), 4, 0.1);
    analyst->Switch("Common scale", false);
    // The scale follows the highest point inside the zone, not the apex, which is still on the
    // zoomed axis. The zone starts at 5.2, one sigma past the apex, where S0 has fallen to about
    // 607.
    EXPECT_NEAR(Drawn(0).DisplayIntensityRange().max, 1000 * std::exp(-0.5), 50);
    analyst->Switch("Zoom", false);
    EXPECT_EQ(Drawn(0).DisplayTimeWindow(), TimeWindow(0, 10));
}

TEST_F(Review, AClosedFileLeavesThePanelsTheBarsAndTheTables)
{
    analyst->ChooseChannel(Channel(700));
    analyst->DragWindow(0, 4, 5.2);
    // The higher number goes first, because panel and sample numbers agree only until a panel
    // before them closes. Closing 1 first would move S9 to panel 8.
    for (const std::size_t panel : {9, 1}) {
        analyst->ChooseFromMenu(panel, "Close File");
        std::erase(openSamples, panel);
        EXPECT_THAT(FindAll(Name(panel)), IsEmpty());
        ExpectAreasOfTheZone();
    }

    analyst->Push("Add target");
    while (analyst->PanelCount() > 0)
        analyst->ChooseFromMenu(0, "Close File");
    EXPECT_THAT(analyst->ListedChannels(), IsEmpty());
    EXPECT_THAT(analyst->ListedTargets(), IsEmpty());
    EXPECT_EQ(TextOf("Selection name"), "");
    EXPECT_TRUE(BoundsOf(PictureOf(*Find("Bar graph")), Platform::Colors::LightGreen).isEmpty());
    EXPECT_THAT(analyst->CopyChannelResults().Rows(), IsEmpty());
    EXPECT_THAT(analyst->CopyTargetResults().Rows(), IsEmpty());
}

TEST_F(Review, TheCopiedPictureShowsEverySampleInTheGridsOrder)
{
    analyst->ChooseChannel(Channel(700));
    analyst->Switch("Common scale", true);
    analyst->ChooseFromMenu(0, "Copy Chromatogram (High)");
    // The picture may arrive after the menu click returns, so the test waits for it.
    WaitUntil([] { return !CopiedPicture().isNull(); });
    EXPECT_EQ(CopiedPicture().size(), QSize(1000, 750));

    analyst->Push("Copy chromatograms");
    const QImage picture = CopiedPicture();
    const QSize cell(800, 600);
    // The size also tells this picture from the earlier one of 1000 × 750, and a mismatch ends the
    // test before any cell is measured.
    ASSERT_EQ(picture.size(), QSize(2 * cell.width(), 5 * cell.height()));
    const auto heightOfCurve = [&](int sample) {
        // Two cells to a row: sample 7 sits in column 1 of row 3, with its corner at (800, 1800).
        const QRect area({sample % 2 * cell.width(), sample / 2 * cell.height()}, cell);
        return BoundsOf(picture, KelvorLibraryUWP::ChromGeometry::DeisotopedChartColor, 40, area).height();
    };
    const double plotHeight = 2 * Drawn(0).Layout().plotAreaHeight;
    // On the common scale a curve's height gives away its sample: number 4 must fill 5/10 of the
    // plot. A wrong order would put another height in the cell.
    for (const int sample : {0, 3, 4, 7})
        EXPECT_NEAR(heightOfCurve(sample), plotHeight * (sample + 1) / SampleCount, 6) << Name(sample);
}

TEST_F(Review, AFailedCopyIsReportedAndTheButtonsComeBack)
{
    analyst->ChooseChannel(Channel(700));
    analyst->SetPanelSize(160);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QObject rival;
    // Overwrites whatever the program copies, as soon as it is copied. The blocker keeps the
    // handler's own `setText` from calling it again, and the connection ends with `rival` when the
    // test does.
    QObject::connect(clipboard, &QClipboard::dataChanged, &rival, [clipboard] {
        const QSignalBlocker once(clipboard);
        clipboard->setText("taken by another program");
    });

    ErrorLog log;
    for (const char* button : {"Copy chromatograms", "Copy channel results", "Copy target results"})
        analyst->Push(button);
    analyst->ChooseFromMenu(0, "Copy Chromatogram (Low)");
    WaitUntil([&] { return log.errors.size() == 4; });
    EXPECT_THAT(log.errors, testing::Each(testing::HasSubstr("clipboard")));
    EXPECT_TRUE(Find("Copy chromatograms")->IsEnabled());
}

TEST_F(Review, TheDataFileTableFillsOnRefreshAndFollowsTypesAndLevels)
{
    const auto firstRow = [] {
        const auto texts = TextsIn("Data-file table");
        const std::size_t titles = 4;
        // Skips the four titles and takes at most one row. Before a refresh the hint is the only
        // text after them, so the upper bound is min(5, 8) = 5.
        return std::vector(texts.begin() + titles, texts.begin() + std::min(texts.size(), 2 * titles));
    };
    analyst->ChooseChannel(Channel(700));
    analyst->Switch("Data files", true);
    EXPECT_THAT(firstRow(), ElementsAre("Press Refresh to list the open data files."));
    analyst->Push("Refresh");
    EXPECT_THAT(firstRow(), ElementsAre("S0.kvd", "S0", "Unknown", "0"));

    analyst->SetSampleType(0, DataFileType::QC);
    analyst->SetLevel(0, 2.5);
    EXPECT_THAT(firstRow(), ElementsAre("S0.kvd", "S0", "QC", "2.5"));

    analyst->ChooseFromMenu(0, "Close File");
    // Type and level showed at once, but a closed file stays listed until the next refresh.
    EXPECT_THAT(firstRow(), ElementsAre("S0.kvd", "S0", "QC", "2.5"));
    analyst->Push("Refresh");
    EXPECT_THAT(firstRow(), ElementsAre("S1.kvd", "S1", "Unknown", "0"));
}

} // namespace
