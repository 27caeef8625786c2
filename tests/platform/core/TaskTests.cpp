/*
 * Checks where continuations run, what becomes of their errors and how parallel loops finish. A
 * continuation belongs to a Lifetime and runs from the event loop of the thread that asked for it,
 * so the tests must pump events to see a result.
 */
#include "platform/core/Parallel.h"
#include "tests/support/Await.h"

#include <gmock/gmock.h>

#include <thread>

namespace Platform {
namespace {

using Testing::Await;

TEST(Task, ContinuesOnTheCallingThreadWithTheOriginalError)
{
    const Lifetime owner;
    // Run needs its namespace, since inside a test body the plain name finds the private
    // testing::Test::Run.
    const auto failing = Platform::Run([]() -> int { throw IOError("disk"); });
    const auto continued = Then(failing, owner, [caller = std::this_thread::get_id()](const Task<int>& finished) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        return Result(finished);
    });
    EXPECT_THROW(Await(continued), IOError);
}

TEST(Task, ContinuationIsDroppedWithItsOwner)
{
    auto owner = std::make_unique<Lifetime>();
    const auto continued = Then(RunNow([] {}), *owner, [](const Task<>&) { ADD_FAILURE(); });
    // The continuation must not have run inside Then, even if its task was already done. Dropping
    // it fails the returned task, so a waiter does not hang.
    owner.reset();
    EXPECT_THROW(Await(continued), InvalidOperationError);
}

TEST(Task, ErrorOfALastStepIsReported)
{
    std::string reported;
    const auto previous = SetErrorReporter([&](const std::string& description) { reported = description; });
    const Lifetime owner;
    Finally(Delay(std::chrono::milliseconds(1)), owner, [](const Task<>&) { throw ArgumentError("Bad", "item"); });
    Testing::RunEventsUntil([&] { return !reported.empty(); });
    // The reporter refers to a local string and has to be replaced before that goes out of scope.
    SetErrorReporter(previous);
    EXPECT_EQ(reported, "Bad (item)");
}

TEST(ParallelFor, RunsEveryIndexOnceEvenNestedAndRaisesTheFirstError)
{
    std::vector<int> visits(64 * 64);
    const auto visitAll = [&] {
        ParallelFor(64, [&](std::size_t row) {
            // Distinct elements are incremented, so no lock is needed.
            ParallelFor(64, [&](std::size_t column) { ++visits[row * 64 + column]; });
            if (row >= 7)
                throw Error(std::to_string(row));
        });
    };
    // Rows 7 to 63 throw, yet the remaining rows still run, and the error raised is that of the
    // lowest index, whichever thread failed first.
    EXPECT_THAT(visitAll, testing::ThrowsMessage<Error>("7"));
    EXPECT_THAT(visits, testing::Each(1));
}

} // namespace
} // namespace Platform
