/*
 * Checks that a TimeWindow announces just the bounds whose values change, and that subscribers
 * stay with their object when it is copied or assigned.
 */
#include "KelvorLibraryUWP/model/TimeWindow.h"

#include "tests/support/NotificationLog.h"

#include <gmock/gmock.h>

using namespace Kelvor;
using testing::ElementsAre;

TEST(TimeWindow, AnnouncesOnlyTheBoundsThatMoveAndOnlyToItsOwnSubscribers)
{
    TimeWindow window(2, 4);
    Testing::NotificationLog log(window.PropertyChanged);

    window.Set(2, 5);
    window.Set(nullptr);
    EXPECT_THAT(log.Take(), ElementsAre("end"));

    TimeWindow copy = window;
    copy.Set(5, 3);
    EXPECT_THAT(log.Take(), ElementsAre());

    // Assignment keeps the target's subscribers. A reversed window is stored as given, hence the
    // width 3 - 5 = -2.
    window = copy;
    EXPECT_THAT(log.Take(), ElementsAre("start", "end"));
    EXPECT_EQ(window.width(), -2);
    EXPECT_EQ(window.center(), 4);
    EXPECT_TRUE(window.Equals(copy));
    EXPECT_EQ(window.GetHashCode(), TimeWindow::GetHashCode(&copy));
    EXPECT_FALSE(window.Equals({5, 3.0000001}));
}
