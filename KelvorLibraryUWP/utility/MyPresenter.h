#pragma once

#include "KelvorLibraryUWP/utility/Person.h"
#include "platform/core/ISupportIncrementalLoading.h"

#include <vector>

namespace Kelvor {

/// Shows how a presenter is attached to an `IncrementalObservableCollection`. It loads nothing: both loading
/// operations are a `NotImplementedError`.
class MyPresenter : public Platform::ISupportIncrementalLoading {
public:
    MyPresenter();

    const std::vector<Person>& People() const { return _people; }
    std::vector<Person> GetItems() const { return _people; }

    bool HasMoreItems() const override;
    Platform::Task<Platform::LoadMoreItemsResult> LoadMoreItemsAsync(std::uint32_t count) override;

private:
    std::vector<Person> _people{{"p1", 11}, {"p2", 12}, {"p3", 13}, {"p4", 14}};
};

} // namespace Kelvor
