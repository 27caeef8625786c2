#pragma once

#include "platform/core/Event.h"
#include "platform/core/ISupportIncrementalLoading.h"
#include "platform/core/Lifetime.h"

#include <deque>
#include <functional>

namespace Platform {
template <class T>
class TaskSource;
}

namespace Kelvor {

/// The loading half of an `IncrementalLoadingCollection`, whatever its items. UI thread only; just the query runs on
/// the pool.
class PageLoader : public Platform::ISupportIncrementalLoading {
public:
    /// False while paused, and for good once a query has failed or brought nothing.
    bool HasMoreItems() const override { return !_isPaused && _hasMoreItems; }

    /// Loads one page, whatever `count`, and rests for half a second. A load that is asked for meanwhile waits its
    /// turn.
    Platform::Task<Platform::LoadMoreItemsResult> LoadMoreItemsAsync(std::uint32_t count) override;

    bool IsPuaseLoading() const { return _isPaused; }
    void set_IsPuaseLoading(bool value) { _isPaused = value; }

    Platform::Event<> BeginLoading;
    Platform::Event<> CompleteLoading; ///< raised by the view models' collection only

protected:
    struct Page {
        std::uint32_t count = 0;
        std::function<void()> addItems; ///< for the UI thread
    };

    /// Runs on a pool thread, possibly after the loader is gone.
    using PageQuery = std::function<Page(std::uint32_t head, std::uint32_t count)>;

    PageLoader(PageQuery query, std::uint32_t itemsPerPage, std::uint32_t firstHeadPosition);

    /// Runs once a load has added its items, if there were any.
    virtual void OnLoaded() {}

    void Rewind() { _position = 1; }

private:
    using Load = Platform::TaskSource<Platform::LoadMoreItemsResult>;

    void StartLoad();
    void QueryPage();
    void TakePage(const Page& page);
    void FinishLoad(const std::function<Platform::LoadMoreItemsResult()>& outcome);

    /// Continues the present load once `task` has finished; an error in `step` fails that load.
    template <class T, class Step>
    void After(const Platform::Task<T>& task, Step step);

    PageQuery _query;
    std::uint32_t _itemsPerPage;
    std::uint32_t _position;
    bool _hasMoreItems = true;
    bool _isPaused = false;
    std::deque<std::shared_ptr<Load>> _loads; ///< the first is under way
    Platform::Lifetime _lifetime;
};

} // namespace Kelvor
