/*
 * Drives the paging collections with a small numeric source and checks how loads queue, where they
 * stop and which events surround them. Loads are started first and awaited afterwards, so an event
 * string can show whether they overlapped. The canvas source is checked on its own over a vector
 * of 45 panels, and the observable collection is checked for handing its loading questions to a
 * presenter.
 */
#include "Kelvor/view_models/IncrementalLoadingCollection.h"

#include "Kelvor/view_models/CanvasConrtolViewModelsSource.h"
#include "Kelvor/view_models/CanvasControlViewModel.h"
#include "KelvorLibraryUWP/utility/IncrementalObservableCollection.h"
#include "KelvorLibraryUWP/utility/MyPresenter.h"
#include "tests/support/Await.h"

#include <gmock/gmock.h>

using namespace Kelvor;
using namespace Platform;
using Testing::Await;
using testing::ElementsAre;

namespace {

/// Counts up from the head, and fails beyond 8.
struct Numbers : IIncrementalSource<std::uint32_t> {
    Task<std::vector<std::uint32_t>> GetPagedItems(std::uint32_t head, std::uint32_t count) override
    {
        // Gives the first and last number of a page, which is the whole page for a count of 2:
        // head 5 yields 5 and 6. A head of 9 throws instead.
        return RunNow([=] { return head > 8 ? throw IOError("gone") : std::vector{head, head + count - 1}; });
    }
};

TEST(IncrementalLoadingCollection, LoadsTakeTurnsUntilTheSourceFails)
{
    ViewModels::IncrementalLoadingCollection<Numbers, std::uint32_t> list(std::make_shared<Numbers>(), 2, 5);
    std::string events;
    Subscriptions subscriptions;
    subscriptions += list.BeginLoading.Subscribe([&] { events += "("; });
    subscriptions += list.CollectionChanged.Subscribe([&](auto&) { events += "+"; });
    subscriptions += list.CompleteLoading.Subscribe([&] { events += ")"; });
    list.set_IsPuaseLoading(true);
    EXPECT_FALSE(list.HasMoreItems());
    list.set_IsPuaseLoading(false);
    EXPECT_TRUE(list.HasMoreItems());

    // Started together from head 5 with pages of 2: the first takes 5 and 6, the second 7 and 8,
    // the third asks from 9 and fails. The requested 100 does not change the page size.
    const std::vector loads{list.LoadMoreItemsAsync(100), list.LoadMoreItemsAsync(100), list.LoadMoreItemsAsync(100)};
    EXPECT_EQ(Await(loads[2]).Count, 0u);
    EXPECT_EQ(Await(loads[0]).Count, 2u);
    EXPECT_THAT(list.Items(), ElementsAre(5, 6, 7, 8));
    // A failed load still closes its bracket, but adds no item and reports a count of 0.
    EXPECT_EQ(events, "(++)(++)()");

    // Clearing does not lift the stop left by the failure, yet an explicit load still runs. It
    // starts from 1, not from the 5 given at construction.
    list.ClearItems();
    EXPECT_FALSE(list.HasMoreItems());
    Await(list.LoadMoreItemsAsync(1));
    EXPECT_THAT(list.Items(), ElementsAre(1, 2));
}

TEST(IncrementalLoadingCollection, TheLibrarysNeverAnnouncesCompletionAndAFailingHandlerFailsOneLoad)
{
    IncrementalLoadingCollection<Numbers, std::uint32_t> list(std::make_shared<Numbers>(), 2, 1);
    const auto completion = list.CompleteLoading.Subscribe([] { ADD_FAILURE(); });
    auto failing = list.BeginLoading.Subscribe([] { throw FormatError("no"); });
    EXPECT_THROW(Await(list.LoadMoreItemsAsync(1)), FormatError);
    // The handler must be gone before the second load, which then succeeds: the earlier exception
    // does not block the collection.
    failing.Reset();
    EXPECT_EQ(Await(list.LoadMoreItemsAsync(1)).Count, 2u);
}

TEST(CanvasConrtolViewModelsSource, APageStartsAtHeadTimesCount)
{
    ViewModels::CanvasConrtolViewModelsSource::Panels panels;
    for (int id = 0; id < 45; ++id)
        panels.push_back(std::make_shared<ViewModels::CanvasControlViewModel>(id, ""));
    ViewModels::CanvasConrtolViewModelsSource source(panels);
    EXPECT_EQ(Await(source.GetPagedItems(1, 20)), decltype(panels)(panels.begin() + 20, panels.begin() + 40));
    // Page 2 starts at 2 * 20 = 40 and holds the remaining 5 panels. Page 3 would start at 60,
    // past the end, and is empty rather than an error.
    EXPECT_EQ(Await(source.GetPagedItems(2, 20)), decltype(panels)(panels.begin() + 40, panels.end()));
    EXPECT_TRUE(Await(source.GetPagedItems(3, 20)).empty());
}

TEST(IncrementalObservableCollection, LeavesLoadingToItsPresenter)
{
    MyPresenter presenter;
    IncrementalObservableCollection<Person> people(presenter.GetItems());
    EXPECT_EQ(people[3], (Person{"p4", 14}));
    EXPECT_THROW(people.HasMoreItems(), InvalidOperationError);
    // With a presenter set the error changes from InvalidOperationError to NotImplementedError, so
    // the question now gets past the collection.
    people.set_Presenter(&presenter);
    EXPECT_THROW(people.HasMoreItems(), NotImplementedError);
    EXPECT_THROW(people.LoadMoreItemsAsync(1), NotImplementedError);
    EXPECT_THROW((void)IncrementalObservableCollection<Person>(std::nullopt), ArgumentError);
}

} // namespace
