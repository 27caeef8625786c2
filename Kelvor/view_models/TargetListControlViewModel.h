#pragma once

#include "Kelvor/view_models/ItemListViewModel.h"

namespace Kelvor::ViewModels {

/// The list of all targets. Every word of its filter must match, "or" included.
class TargetListControlViewModel : public ItemListViewModel {
public:
    explicit TargetListControlViewModel(std::shared_ptr<Analyzer2> analyzer) : ItemListViewModel(std::move(analyzer)) {}

private:
    ItemList Filter(const ItemList& items, const Words& words) const override { return MatchingAll(items, words); }
};

} // namespace Kelvor::ViewModels
