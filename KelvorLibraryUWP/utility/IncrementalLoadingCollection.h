#pragma once

#include "KelvorLibraryUWP/utility/IIncrementalSource.h"
#include "KelvorLibraryUWP/utility/PageLoader.h"
#include "platform/core/ObservableList.h"

namespace Kelvor {

/// A list that an item control fills page by page from a source. Code that makes one includes Task.h.
template <class Source, class T>
class IncrementalLoadingCollection : public Platform::ObservableList<T>, public PageLoader {
public:
    IncrementalLoadingCollection(std::shared_ptr<Source> source, std::uint32_t itemsPerPage,
                                 std::uint32_t firstHeadPosition)
        : PageLoader(QueryOf(std::move(source), this), itemsPerPage, firstHeadPosition)
    {}

    /// The next page is then asked for at head 1.
    void ClearItems() override
    {
        Platform::ObservableList<T>::ClearItems();
        Rewind();
    }

private:
    static PageQuery QueryOf(std::shared_ptr<IIncrementalSource<T>> source, IncrementalLoadingCollection* list)
    {
        return [source, list](std::uint32_t head, std::uint32_t count) {
            auto query = source->GetPagedItems(head, count);
            query.waitForFinished();
            const std::vector<T> items = query.resultCount() > 0 ? query.result() : std::vector<T>();
            const auto addItems = [list, items] {
                for (const T& item : items)
                    list->Add(item);
            };
            return Page{static_cast<std::uint32_t>(items.size()), addItems};
        };
    }
};

} // namespace Kelvor
