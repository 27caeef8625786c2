/*
 * Checks the order of event handlers and their freedom to change the event while it is being
 * raised.
 */
#include "platform/core/Event.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Event, CallsLivingSubscribersInOrder)
{
    Event<char> event;
    std::string calls;
    const auto first = event.Subscribe([&](char c) { calls += {'1', c}; });
    auto second = event.Subscribe([&](char c) { calls += {'2', c}; });
    event.Raise('a');
    second.Reset();
    event.Raise('b');
    EXPECT_EQ(calls, "1a2a1b");
}

TEST(Event, HandlersMayChangeSubscriptionsAndDropTheSender)
{
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription once, cancelled, late;
    // The handler uses its captures after dropping its own subscription, so Raise must keep it
    // alive. The nested Raise reaches the late handler; the outer one must then stop without
    // touching the destroyed event.
    once = event->Subscribe([&] {
        calls += "once ";
        once.Reset();
        cancelled.Reset();
        late = event->Subscribe([&] { calls += "late "; });
        event->Raise();
        event.reset();
    });
    cancelled = event->Subscribe([&] { calls += "cancelled "; });
    event->Raise();
    EXPECT_EQ(calls, "once late ");
}

} // namespace
} // namespace Platform
