/*
 * Works through a queue of load requests one at a time. Each goes from a deferred start through a
 * query on the pool and the handing over of its items to a pause, after which its task completes
 * and the next begins. The steps are chained by `After`, which ends the load if one of them
 * throws.
 */
#include "KelvorLibraryUWP/utility/PageLoader.h"

#include "platform/core/Task.h"

namespace Kelvor {

using namespace Platform;
using namespace std::chrono_literals;

PageLoader::PageLoader(PageQuery query, std::uint32_t itemsPerPage, std::uint32_t firstHeadPosition)
    : _query(std::move(query)), _itemsPerPage(itemsPerPage), _position(firstHeadPosition)
{}

template <class T, class Step>
void PageLoader::After(const Task<T>& task, Step step)
{
    Finally(task, _lifetime, [this, step](const Task<T>& finished) {
        try {
            step(finished);
        } catch (...) {
            // The bare `throw` passes on the exception being handled, so the outcome has to run
            // while this handler is active.
            FinishLoad([]() -> LoadMoreItemsResult { throw; });
        }
    });
}

Task<LoadMoreItemsResult> PageLoader::LoadMoreItemsAsync(std::uint32_t)
{
    _loads.push_back(std::make_shared<Load>());
    // A load stays queued until it finishes, so a size of 1 means that no other is under way.
    // Otherwise `FinishLoad` starts it in turn.
    if (_loads.size() == 1)
        StartLoad();
    return _loads.back()->Task();
}

void PageLoader::StartLoad()
{
    // From the event loop: a control asks for items in the middle of its layout.
    After(Delay(0ms), [this](const Task<>&) {
        BeginLoading.Raise();
        QueryPage();
    });
}

void PageLoader::QueryPage()
{
    // Copies are captured instead of `this`, as the query may outlive the loader.
    const auto page = Run([query = _query, head = _position, count = _itemsPerPage] {
        try {
            return query(head, count);
        } catch (...) {
            return Page(); // A source that fails has nothing more to give.
        }
    });
    After(page, [this](const Task<Page>& finished) { TakePage(Result(finished)); });
}

void PageLoader::TakePage(const Page& page)
{
    // Advances by what came, not by what was asked for: from head 1, a page of 7 items makes the
    // next head 8.
    _position += page.count;
    if (page.count > 0)
        page.addItems();
    else
        _hasMoreItems = false;
    OnLoaded();
    After(Delay(500ms),
          [this, count = page.count](const Task<>&) { FinishLoad([&] { return LoadMoreItemsResult{count}; }); });
}

void PageLoader::FinishLoad(const std::function<LoadMoreItemsResult()>& outcome)
{
    _loads.front()->CompleteWith(outcome);
    _loads.pop_front();
    if (!_loads.empty())
        StartLoad();
}

} // namespace Kelvor
