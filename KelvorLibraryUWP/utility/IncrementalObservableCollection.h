#pragma once

#include "platform/core/ISupportIncrementalLoading.h"
#include "platform/core/ObservableList.h"
#include "platform/core/Task.h"

#include <optional>

namespace Kelvor {

/// A list that leaves incremental loading to another object, its presenter.
template <class T>
class IncrementalObservableCollection : public Platform::ObservableList<T>,
                                        public Platform::ISupportIncrementalLoading {
public:
    /// Absent items are an `ArgumentError`.
    explicit IncrementalObservableCollection(std::optional<std::vector<T>> items)
        : Platform::ObservableList<T>(items ? std::move(*items) : throw Platform::ArgumentNullError("collection"))
    {}

    /// Not owned: a presenter outlives the list that it fills. Loading without one is an `InvalidOperationError`.
    Platform::ISupportIncrementalLoading* Presenter() const { return _presenter; }
    void set_Presenter(Platform::ISupportIncrementalLoading* value) { _presenter = value; }

    bool HasMoreItems() const override { return RequirePresenter().HasMoreItems(); }

    Platform::Task<Platform::LoadMoreItemsResult> LoadMoreItemsAsync(std::uint32_t count) override
    {
        return RequirePresenter().LoadMoreItemsAsync(count);
    }

private:
    Platform::ISupportIncrementalLoading& RequirePresenter() const
    {
        if (!_presenter)
            throw Platform::InvalidOperationError("The collection has no presenter.");
        return *_presenter;
    }

    Platform::ISupportIncrementalLoading* _presenter = nullptr;
};

} // namespace Kelvor
