/*
 * Checks the chart drawing by rendering it to an image and finding the bounds of each colour in
 * it. The fixture's X and Y turn minutes and counts into expected positions using the renderer's
 * own layout, so a picture has to be drawn before they mean anything. The cases cover curves,
 * anchors, the integration zone, label fitting and degenerate data, and a last test checks the two
 * matrix helpers without a picture.
 */
#include "KelvorLibraryUWP/rendering/ChromGeometry.h"

#include "KelvorLibraryUWP/model/DataFile.h"
#include "tests/support/Builders.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using KelvorLibraryUWP::ChromGeometry;

namespace {

/// Shows 0 to 10 minutes and 0 to 2000 counts, with a triangle that reaches 1000 counts at 6 minutes.
struct ChromGeometryTest : testing::Test {
    ChromGeometryTest()
    {
        renderer.set_Kelvor(file->Kelvor());
        renderer.set_DisplayTimeWindow({0, 10});
        renderer.set_DisplayIntensityRange({0, 2000});
    }

    QImage Picture(float width = 400, float dpi = 96)
    {
        return renderer.GetRenderedTarget(Size{width, width * 0.75f}, dpi).Pixels();
    }
    // The 10 here and the 2000 in Y repeat the display ranges set in the constructor. A test that
    // changes those ranges can no longer use the matching function.
    double X(double minutes) const { return layout.originX + layout.plotAreaWidth * minutes / 10; }
    double Y(double counts) const { return layout.originY - layout.plotAreaHeight * counts / 2000; }

    std::shared_ptr<Kelvor::DataFile> file =
        MakeDataFile("A", {{MakeTransition(760.6), MakeTrace({0, 2, 5, 6, 7, 9, 10}, {0, 0, 0, 1000, 0, 0, 0})}});
    ChromGeometry renderer;
    // A reference follows the layout through every rendering. It must be declared after the
    // renderer, because members are initialised in the order of their declaration.
    const KelvorLibraryUWP::PanelLayout& layout = renderer.Layout();
};

TEST_F(ChromGeometryTest, CurvesAndAnchorsLieWhereTheirValuesSayAtEveryResolution)
{
    // Only the current intensity drops to 400 while the original stays at 1000, so the two curves
    // can be told apart by colour and by height.
    file->Kelvor()[0]->TraceData().set_Intensity({0, 0, 0, 400, 0, 0, 0});
    renderer.set_AnchorPoints({0, 3, 10});
    for (const float scale : {1.0f, 2.5f}) {
        const QImage image = Picture(400, 96 * scale);
        EXPECT_EQ(image.size(), QSize(400, 300) * scale);
        // The points on the two edges are left out.
        const QRect current = BoundsOf(image, ChromGeometry::DeisotopedChartColor, 100);
        // Dividing by the scale brings pixels back to layout units, so the same expectations hold
        // at both resolutions.
        EXPECT_NEAR(current.left() / scale, X(2), 1.5);
        EXPECT_NEAR(current.right() / scale, X(9), 1.5);
        EXPECT_NEAR(current.top() / scale, Y(400), 2);
        EXPECT_NEAR(BoundsOf(image, ChromGeometry::OriginalChartColor, 100).top() / scale, Y(1000), 2);
        const QRect anchors = BoundsOf(image, ChromGeometry::AnchorPointColor);
        EXPECT_NEAR(anchors.left() / scale, X(3), 1);
        EXPECT_LE(anchors.width(), 2);
    }
    EXPECT_NEAR(renderer.pointerToTime(X(6)), 6, 1e-6);
    // A position left of the plot comes back unchanged instead of being turned into a time.
    EXPECT_EQ(renderer.pointerToTime(-7), -7);
}

TEST_F(ChromGeometryTest, TheZoneIsCutToThePlotAndAbsentOutsideIt)
{
    const auto zone = [&](double start, double end) {
        renderer.set_IntegrationTimeWindow(Kelvor::TimeWindow(start, end));
        return BoundsOf(Picture(), ChromGeometry::IntegrationBorderColor, 0, {qRound(X(0)), 100, 400, 1});
    };
    // The layout must exist before the first zone call. There X(0) is an argument next to
    // Picture(), and C++ does not fix which of the two is evaluated first.
    Picture();
    // The start -3 is cut to 0 and the end 1e300 to 10, so even a huge bound has to end at the
    // edge of the plot.
    for (const auto& [start, end] : {std::pair{2.0, 4.0}, {-3, 4}, {8, 1e300}}) {
        EXPECT_NEAR(zone(start, end).left(), X(std::max(start, 0.0)), 1) << start;
        EXPECT_NEAR(zone(start, end).right(), X(std::min(end, 10.0)), 1) << start;
    }
    // Besides zones wholly outside the plot, reversed windows and those with a NAN bound must draw
    // no border at all.
    for (const auto& [start, end] : {std::pair{11.0, 12.0}, {-3, -1}, {4, 2}, {NAN, 4}, {2, NAN}})
        EXPECT_TRUE(zone(start, end).isEmpty()) << start << " to " << end;
}

TEST_F(ChromGeometryTest, AnAllZeroChromatogramIsAFlatLineOnTheTimeAxis)
{
    file->Kelvor()[0]->set_TraceData(MakeTrace({1, 5, 9}, {0, 0, 0}));
    // With equal bounds there is no height to scale by, yet the line has to land exactly on the
    // axis.
    renderer.set_DisplayIntensityRange({0, 0});
    const QRect line = BoundsOf(Picture(), ChromGeometry::DeisotopedChartColor, 10);
    EXPECT_EQ(line.top(), layout.originY);
    EXPECT_EQ(line.height(), 1);
    EXPECT_NEAR(line.width(), X(9) - X(1), 2);
}

TEST_F(ChromGeometryTest, ASingleMeasurementIsShownAsADash)
{
    file->Kelvor()[0]->set_TraceData(MakeTrace({4}, {1000}));
    const QRect dash = BoundsOf(Picture(), ChromGeometry::DeisotopedChartColor, 10);
    ASSERT_FALSE(dash.isEmpty());
    // One point has no neighbour to draw a line to, so it appears as a short dash centred on its
    // time.
    EXPECT_NEAR(dash.center().x(), X(4), 1.5);
    EXPECT_NEAR(dash.center().y(), Y(1000), 1.5);
    EXPECT_LE(dash.width(), 6);
}

TEST_F(ChromGeometryTest, TheFontFollowsTheWidthAndANarrowPanelHasNoLabels)
{
    // 199 and 200 lie on either side of the limit for labels. Without them the plot starts at 14,
    // while the font size stays 10.
    for (const auto& [width, fontSize] : {std::pair{199.0f, 10}, {200, 10}, {300, 12}, {800, 16}}) {
        Picture(width);
        EXPECT_EQ(layout.variableFontSize, fontSize);
        EXPECT_EQ(layout.drawLabels, width >= 200);
        EXPECT_EQ(layout.originX == 14, width < 200);
    }
}

TEST_F(ChromGeometryTest, LongLabelsAndNamesStayInsideThePanel)
{
    file->set_SampleName("2026-03-14_plasma_batch_7_replicate_of_a_very_long_name_031");
    // Bounds this small need long labels with exponents, which compete with the sample name for
    // room inside the panel.
    renderer.set_DisplayIntensityRange({-2.5e-11, 3.5e-11});
    for (const float width : {200.0f, 400.0f}) {
        const QImage image = Picture(width);
        const QRect ink = BoundsOf(image, Colors::DimGray, 100);
        EXPECT_GE(ink.left(), 3) << width;
        EXPECT_LT(ink.right(), width - 1) << width;
    }
}

TEST(ChromGeometry, MatricesTurnAndMagnifyAboutTheirCentre)
{
    const auto map = [](const Matrix3x2& m, float x, float y) {
        // Points are multiplied as row vectors, so M31 and M32 hold the shift. Rounding removes
        // the small errors of sine and cosine.
        return std::pair(std::round(x * m.M11 + y * m.M21 + m.M31), std::round(x * m.M12 + y * m.M22 + m.M32));
    };
    // The point 5 to the right of the centre ends up 5 further along y, since a quarter turn takes
    // the x axis to the y axis.
    EXPECT_THAT(map(ChromGeometry::CreateRotateAtPositionMatrix(10, 20, 90), 15, 20), testing::Pair(10, 25));
    EXPECT_THAT(map(ChromGeometry::CreateMagnifyAtPositionMatrix(10, 20, 3), 6, 10), testing::Pair(8, 10));
}

} // namespace
