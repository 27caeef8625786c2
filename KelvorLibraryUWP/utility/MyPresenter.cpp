/*
 * Attaches itself as presenter to a short-lived collection filled with a copy of its people, and
 * throws from both loading operations.
 */
#include "KelvorLibraryUWP/utility/MyPresenter.h"

#include "KelvorLibraryUWP/utility/IncrementalObservableCollection.h"

namespace Kelvor {

MyPresenter::MyPresenter()
{
    IncrementalObservableCollection<Person> collection(GetItems());
    collection.set_Presenter(this);
}

bool MyPresenter::HasMoreItems() const
{
    throw Platform::NotImplementedError();
}

Platform::Task<Platform::LoadMoreItemsResult> MyPresenter::LoadMoreItemsAsync(std::uint32_t)
{
    throw Platform::NotImplementedError();
}

} // namespace Kelvor
