/*
 * Launches App within one process and checks what that leaves in the window that Window::Current()
 * returns: which frame and page exist, when the window is activated, and whether an App that goes
 * out of scope takes its page and view model along. Each test builds its own App, while the window
 * is reached through a static call, so a test sets up the window state it depends on.
 */
#include "Kelvor/App.h"
#include "Kelvor/Views/MainView.h"
#include "platform/markup/Frame.h"
#include "platform/ui/Window.h"

#include <gmock/gmock.h>

using namespace Kelvor;
using namespace Platform;

namespace {

TEST(App, APrelaunchOnlyPreparesTheFrameAndLaterLaunchesShareOnePage)
{
    App app;
    // The launch must replace content that is no Frame; if the Border stayed, the cast below would
    // give null.
    Window::Current().set_Content(std::make_shared<Border>());
    app.OnLaunched({.PrelaunchActivated = true});
    const auto frame = Window::Current().Content()->As<Frame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Content(), nullptr);
    EXPECT_FALSE(Window::Current().IsActivated());

    app.OnLaunched({});
    const auto page = App::MainPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Window::Current().IsActivated());

    app.OnLaunched({});
    EXPECT_EQ(Window::Current().Content(), frame);
    EXPECT_EQ(App::MainPage(), page);
}

TEST(App, EachRunTakesItsPageAndViewModelWithIt)
{
    for (int run = 0; run < 2; ++run) {
        // Weak pointers to void can watch both objects whatever their types, without keeping them
        // alive themselves.
        std::weak_ptr<const void> page, viewModel;
        {
            App app;
            app.OnLaunched({});
            page = App::MainPage();
            viewModel = App::MainPage()->ViewModel();
        }
        EXPECT_TRUE(page.expired());
        EXPECT_TRUE(viewModel.expired());
    }
}

TEST(App, AFailedNavigationIsAnErrorThatNamesThePage)
{
    App app;
    // A prelaunch is enough here, because it puts the frame in place without loading a page.
    app.OnLaunched({.PrelaunchActivated = true});
    EXPECT_THAT([] { Window::Current().Content()->As<Frame>()->Navigate(TypeOf<App>(), nullptr); },
                testing::ThrowsMessage<Error>(testing::StrEq("Failed to load Page Kelvor.App")));
}

TEST(App, DoesNotHoldUpSuspension)
{
    App app;
    SuspendingEventArgs args;
    app.Suspending.Raise(app, args);
    EXPECT_FALSE(args.SuspendingOperation.IsDeferred());
}

TEST(App, AnswersByNameAndByTypeFromOneProvider)
{
    App app;
    const auto byName = app.GetXamlType("Kelvor.Views.MainView");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(app.GetXamlType(TypeOf<Views::MainView>()), byName);
}

} // namespace
