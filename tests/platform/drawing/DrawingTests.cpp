/*
 * Checks drawing by looking at the pixels of a render target. Coordinates are in units of 1/96
 * inch, so a resolution of 240 scales them by 2.5 and expected positions are scaled alike. Most
 * tests draw through one helper, which ends the session before the image is read, and then search
 * the image for a colour.
 */
#include "platform/core/MemoryStream.h"
#include "platform/drawing/CanvasDevice.h"
#include "platform/drawing/CanvasRenderTarget.h"
#include "tests/support/Await.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

#include <set>

using namespace Platform;
using Testing::BoundsOf;

namespace {

// The inner block destroys the session before Pixels is called, so that drawing is complete. The
// white ground lets tests measure ink as a departure from 255.
QImage Drawn(float dpi, const std::function<void(CanvasDrawingSession&)>& draw)
{
    CanvasRenderTarget target(100, 100, dpi);
    {
        auto session = target.CreateDrawingSession();
        session.Clear(Colors::White);
        draw(session);
    }
    return target.Pixels();
}

// Needs at least one point, as the first is read unchecked to begin the figure.
CanvasGeometry Polyline(const std::vector<std::pair<float, float>>& points)
{
    CanvasPathBuilder path;
    path.BeginFigure(points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i)
        path.AddLine(points[i].first, points[i].second);
    path.EndFigure();
    return CanvasGeometry::CreatePath(path);
}

TEST(Drawing, StraightLinesAndRectanglesAreSharpAtEveryScale)
{
    // Line widths are whole pixels, rounded down here: 1.5 gives 1 and 2.5 gives 2.
    for (const auto& [dpi, thickness] : {std::pair{96.0f, 1}, {144, 1}, {192, 2}, {240, 2}}) {
        const QImage image = Drawn(dpi, [](auto& session) {
            session.DrawLine(11.3f, 5, 11.3f, 90, Colors::Black);
            // The negative height extends upwards, so the rectangle covers y from 40 to 80.
            session.FillRectangle(40, 80, 20, -40, Colors::Red);
            session.DrawRectangle(70.4f, 80.2f, 9.9f, -30.7f, Colors::LightGreen);
        });
        std::set<QRgb> colors;
        for (int i = 0; i < image.width() * image.height(); ++i)
            colors.insert(image.pixel(i % image.width(), i / image.width()));
        const auto pixels = [scale = dpi / 96](float dips) { return qRound(dips * scale); };
        // White, black, red and light green; a single blended edge pixel would add a fifth colour.
        EXPECT_EQ(colors.size(), 4u) << dpi;
        EXPECT_EQ(BoundsOf(image, Colors::Black).width(), thickness) << dpi;
        EXPECT_EQ(BoundsOf(image, Colors::Red), QRect(pixels(40), pixels(40), pixels(20), pixels(40))) << dpi;
    }
}

TEST(Drawing, ACurveKeepsItsWeightAndOpacityAtEveryScale)
{
    for (const float dpi : {96.0f, 144.0f, 192.0f, 240.0f}) {
        const QImage image = Drawn(dpi, [](auto& session) {
            session.DrawGeometry(Polyline({{0, 40}, {50, 45}, {100, 50}}), Color{200, 0, 0, 0});
        });
        // Adds up the darkness down one column, away from the bend in the middle. A line one unit
        // thick with alpha 200 should give about 200 per unit of scale, however its edge is spread
        // over pixels.
        double ink = 0;
        for (int y = 0; y < image.height(); ++y)
            ink += 255 - qRed(image.pixel(image.width() / 4, y));
        EXPECT_NEAR(ink / (dpi / 96), 200, 50) << dpi;
    }
}

TEST(Drawing, WildCoordinatesDoNoHarmAndAnAbsentPointLeavesAGap)
{
    const QImage gap = Drawn(96, [](auto& session) {
        session.DrawGeometry(Polyline({{0, 50}, {40, 50}, {50, NAN}, {60, 50}, {99, 50}}), Colors::Black);
    });
    // Both outer parts are still drawn, while x from 42 to 57, just clear of their ends, stays
    // empty.
    EXPECT_EQ(BoundsOf(gap, Colors::Black).width(), 100);
    EXPECT_TRUE(BoundsOf(gap, Colors::Black, 200, {42, 0, 16, 100}).isEmpty());

    // At this scale of 2, 3e38 would pass the float range when converted to pixels, although it is
    // finite itself.
    for (const float wild : {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e10f}) {
        const QImage image = Drawn(192, [&](auto& session) {
            session.DrawGeometry(Polyline({{0, 0}, {wild, 5}, {5, wild}, {wild, -wild}}), 0, 0, Colors::Black, wild);
            // With 1e10 the line is 2e10 units long, so laying out its dots one by one would take
            // practically forever.
            session.DrawGeometry(Polyline({{5, -wild}, {5, wild}}), 0, 0, Colors::Black, 1, {CanvasDashStyle::Dot});
            session.DrawGeometry(Polyline({{0, 0}, {wild, wild}}), 0, 0, Colors::Black, 1, {CanvasDashStyle::Dot});
            session.FillRectangle(wild, 0, wild, wild, Colors::Black);
            session.DrawRectangle(0, 0, wild, wild, Colors::Black);
            session.DrawText("text", wild, wild, Colors::Black, {});
            // Drawn last, to show that the session still works after the wild calls.
            session.FillRectangle(40, 40, 10, 10, Colors::Red);
        });
        EXPECT_EQ(BoundsOf(image, Colors::Red), QRect(80, 80, 20, 20)) << wild;
    }
}

TEST(Drawing, TextFillsItsMeasuredBoxAtEveryScaleAndCanBeShortened)
{
    const auto device = CanvasDevice::GetSharedDevice();
    const CanvasTextLayout text(*device, "Hg 0.0e0", {16});
    EXPECT_EQ(text.ClusterMetrics().size(), 8u);
    for (const float scale : {1.0f, 1.5f, 2.5f}) {
        const QImage image = Drawn(96 * scale, [&](auto& s) { s.DrawTextLayout(text, 10, 20, Colors::Black); });
        const QRectF ink = BoundsOf(image, Colors::Black, 128);
        // The measured box, scaled to pixels, must enclose the ink, so layout done once holds at
        // other scales.
        EXPECT_TRUE(QRectF(10 * scale, 20 * scale, text.Width() * scale, text.LineHeight() * scale).contains(ink));
        EXPECT_NEAR(ink.width() / scale, text.Width(), 4);
    }
    // Line height depends on neither the presence of text nor the script, so rows do not jump when
    // their content changes.
    EXPECT_EQ(CanvasTextLayout(*device, "", {16}).LineHeight(), text.LineHeight());
    EXPECT_EQ(CanvasTextLayout(*device, "試料", {16}).LineHeight(), text.LineHeight());

    const std::string shortened = CanvasTextLayout::Shorten("Plasma_of_a_long_name_17", {16}, 120);
    // The cut is made in the middle, since the end often tells similar names apart.
    EXPECT_THAT(shortened, testing::MatchesRegex("Plasm.*….*_17"));
    EXPECT_LE(CanvasTextLayout(*device, shortened, {16}).Width(), 120);
}

TEST(Drawing, APictureIsSavedAsABmpFileOfItsResolution)
{
    CanvasRenderTarget stamp(4, 4, 240), target(40, 30, 240);
    // Each temporary session ends with its statement, so the stamp is finished before it is drawn
    // and the target before it is saved.
    stamp.CreateDrawingSession().Clear(Colors::Red);
    target.CreateDrawingSession().Clear(Colors::White);
    target.CreateDrawingSession().DrawImage(stamp, 20, 10);
    const auto stream = std::make_shared<MemoryStream>();
    const auto saving = target.SaveAsync(stream);
    target.CreateDrawingSession().Clear(Colors::Black); // too late for the file
    Testing::Await(saving);

    const QImage read = QImage::fromData(QByteArray::fromStdString(stream->Bytes()), "BMP");
    // At 2.5 pixels per unit, 40 by 30 becomes 100 by 75, and the stamp is 10 pixels wide at (50,
    // 25).
    EXPECT_EQ(read.size(), QSize(100, 75));
    EXPECT_EQ(BoundsOf(read, Colors::Red), QRect(50, 25, 10, 10));
    // BMP stores whole pixels per metre, so 9448.8 is rounded and the comparison needs a
    // tolerance.
    EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 240, 0.1);
    // At 192 dpi a width of 8193 means 16386 pixels, which is refused as too large.
    for (const float width : {-1.0f, NAN, 8193.0f})
        EXPECT_THROW(CanvasRenderTarget(width, 1, 192), ArgumentError) << width;
}

} // namespace
