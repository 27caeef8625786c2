/*
 * Draws the two bar charts on an off-screen canvas and measures the pixels: SlateGray for bars,
 * red for the mark of a file without usable values. The Drawn helpers set the values, let the
 * chart handle the canvas's Draw event and return the picture; BarAt then gives the extent of a
 * bar in one pixel column. Expected sizes follow from the canvas and a scale that leaves a sixth
 * of the height free.
 */
#include "Kelvor/view_models/BarGraphControlViewModel.h"
#include "Kelvor/view_models/GroupedBarGraphControlViewModel.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

using namespace Kelvor;
using namespace Kelvor::ViewModels;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

using Lists = BarChartViewModel::ValueLists;

/// On a canvas 320 wide and 360 high.
template <class Chart>
QImage Drawn(Chart& chart)
{
    const auto canvas = std::make_shared<CanvasControl>();
    canvas->Widget().resize(320, 360);
    // The chart draws only through this handler, so it has to be subscribed before the picture is
    // taken.
    const auto draw = canvas->Draw.Subscribe([&](auto& sender, auto& args) { chart.GraphCanvas_Draw(sender, args); });
    return PictureOf(*canvas);
}

QImage Drawn(BarGraphControlViewModel& chart, Lists lists)
{
    chart.set_areas(std::make_shared<BarGraphControlViewModel::Areas>(std::move(lists)));
    return Drawn(chart);
}

QRect BarAt(const QImage& image, int x)
{
    // The probe is one pixel wide and covers the full height; where there is no bar, the result
    // has height 0.
    return BoundsOf(image, Colors::SlateGray, 0, {x, 0, 1, 360});
}

TEST(BarGraph, EachFileHasASlotOfItsBarsOrOfTheMark)
{
    // Three slots: gaps of 20 and groups of 80.
    BarGraphControlViewModel chart(nullptr);
    chart.set_name("PC 34:1");
    // Infinity does not count towards the maximum, which stays 30. The full height stands for 1.2
    // × 30 = 36, so 30 gives 360 × 30 / 36 = 300 and 10 gives 100. The file with only NaN gets the
    // mark, in its own group from 120 to 200.
    const QImage image = Drawn(chart, {{30, 15}, {NAN}, {INFINITY, 10}});
    EXPECT_THAT(chart.TextLines(), ElementsAre("PC 34:1", "Max: 30.00"));
    for (const auto& [x, height] :
         {std::pair{19, 0}, {22, 300}, {58, 300}, {62, 150}, {98, 150}, {102, 0}, {160, 0}, {240, 0}, {280, 100}})
        EXPECT_NEAR(BarAt(image, x).height(), height, 1) << x;
    const QRect mark = BoundsOf(image, Colors::Red, 100);
    EXPECT_FALSE(mark.isEmpty());
    EXPECT_TRUE(QRect(120, 340, 80, 20).contains(mark));
}

TEST(BarGraph, TheMaximumLosesDecimalsAsItGrows)
{
    BarGraphControlViewModel chart(nullptr);
    // The first pair fixes the type, so the whole numbers become doubles. 10 still has three
    // decimals while 30 in the test above has two, so the step lies between them. Without a valid
    // value the maximum reads as 0.
    for (const auto& [value, text] : {std::pair{5234.5, "5234.5"},
                                      {100, "100.00"},
                                      {10, "10.000"},
                                      {1, "1.0000"},
                                      {0, "0.0000"},
                                      {NAN, "0.0000"}}) {
        Drawn(chart, {{value}, {}});
        EXPECT_EQ(chart.TextLines().at(1), std::string("Max: ") + text);
    }
}

TEST(BarGraph, NegativeValuesHangFromTheBaseLine)
{
    BarGraphControlViewModel chart(nullptr);
    // The range runs from -10 to 20, and 1.2 × 30 = 36 again fills 360 pixels: 20 gives 200 and
    // -10 gives 100. The two bars share one row of pixels at the base line.
    const QImage image = Drawn(chart, {{20}, {-10}, {-5}});
    EXPECT_NEAR(BarAt(image, 60).height(), 200, 1);
    EXPECT_NEAR(BarAt(image, 160).height(), 100, 1);
    EXPECT_EQ(BarAt(image, 160).top(), BarAt(image, 60).bottom());
}

TEST(BarGraph, AMarkNeverRunsIntoTheNextBar)
{
    for (const int files : {8, 16, 200}) {
        Lists lists(files, {1.0});
        lists[2].clear();
        BarGraphControlViewModel chart(nullptr);
        const QRect mark = BoundsOf(Drawn(chart, lists), Colors::Red, 100, {0, 100, 320, 260});
        // Each slot begins with a gap of 0.2 of a group's pitch, and one more gap closes the
        // chart. With 8 files the pitch is 39.0, so the mark of the third file must lie between 78
        // and 124.9, where the next bar begins.
        const double slot = 320 / (files + 0.2);
        EXPECT_GE(mark.left(), std::floor(2 * slot)) << files;
        EXPECT_LE(mark.right(), 3.2 * slot) << files;
    }
}

TEST(GroupedBarGraph, ShowsTheMeanOfTheFilesTotals)
{
    const auto group = [](Lists lists) { return AreaSequence([lists] { return lists; }); };
    GroupedBarGraphControlViewModel chart(nullptr);
    // A file's total leaves out NaN, and files without any number are not counted: control has
    // totals of 8 and 12, so a mean of 10 and a deviation of 2, taken over n rather than n - 1. A
    // tag without a sequence gives 0.
    chart.set_areas(std::make_shared<AreasPerTag>(AreasPerTag{
        {"control", group({{3, 5}, {12, NAN}, {}, {NAN}})}, {"treated", group({{16}, {24}})}, {"none", nullptr}}));
    using Values = GroupedBarGraphControlViewModel::ValuePerTag;
    EXPECT_EQ(chart.averages(), (Values{{"control", 10}, {"treated", 20}, {"none", 0}}));
    EXPECT_EQ(chart.deviations(), (Values{{"control", 2}, {"treated", 4}, {"none", 0}}));
    // The tags keep the order given, so "treated" has the middle slot. The scale includes the
    // deviation: 1.2 × (20 + 4) = 28.8, which makes the bar 250 high.
    EXPECT_NEAR(BarAt(Drawn(chart), 160).height(), 360 * 20 / 28.8, 1.5);
    EXPECT_THAT(chart.TextLines(), ElementsAre("", "Max Avg.: 24.0", "Max RSD: 16.7%"));

    chart.set_areas(nullptr);
    EXPECT_TRUE(BoundsOf(Drawn(chart), Colors::Black, 250).isEmpty());
}

} // namespace
