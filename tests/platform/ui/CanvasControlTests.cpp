#include "platform/ui/CanvasControl.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Window.h"
#include "tests/support/Pixels.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;

namespace {

struct CanvasControlTest : testing::Test {
    CanvasControlTest()
    {
        root->AddChild(canvas);
        Window::Current().set_Content(root);
        Window::Current().Activate();
        Driver::Settle();
        draws = 0;
    }

    std::shared_ptr<Grid> root = std::make_shared<Grid>();
    std::shared_ptr<CanvasControl> canvas = std::make_shared<CanvasControl>();
    Color color = Colors::Red;
    int draws = 0;
    Subscription drawing = canvas->Draw.Subscribe([this](auto&, CanvasDrawEventArgs& args) {
        ++draws;
        args.DrawingSession().FillRectangle(10, 20, 30, 40, color);
    });
};

TEST_F(CanvasControlTest, ManyInvalidationsMakeOneDrawUntilItIsRemoved)
{
    canvas->Invalidate();
    canvas->Invalidate();
    Driver::Settle();
    EXPECT_EQ(draws, 1);

    canvas->RemoveFromVisualTree();
    canvas->Invalidate();
    Driver::Settle();
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(CanvasControlTest, WhileFrozenItRepeatsItsLastPictureWithoutDrawing)
{
    auto freeze = Window::Current().FreezeContent();
    draws = 0;
    color = Colors::LightGreen;
    canvas->Invalidate();
    Driver::Settle();
    EXPECT_EQ(BoundsOf(PictureOf(*canvas), Colors::Red), QRect(10, 20, 30, 40));
    EXPECT_EQ(draws, 0);

    freeze.reset();
    Driver::Settle();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(BoundsOf(PictureOf(*canvas), Colors::LightGreen), QRect(10, 20, 30, 40));
}

} // namespace
