#pragma once

#include "Kelvor/Views/DetailedDataFilesListView.g.h"

namespace Platform {
class Grid;
class SelectorItem;
} // namespace Platform

namespace Kelvor::ViewModels {
class DetailedDataFilesListViewModel;
}

namespace Kelvor::Views {

/// The table of data files. The header's columns, the rows' columns and the view model's `Width` are kept alike.
class DetailedDataFilesListView : public DetailedDataFilesListView_Markup {
public:
    DetailedDataFilesListView();

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::DetailedDataFilesListViewModel>>
        ViewModelProperty;
    std::shared_ptr<ViewModels::DetailedDataFilesListViewModel> ViewModel() const
    {
        return GetValue(ViewModelProperty);
    }
    void set_ViewModel(std::shared_ptr<ViewModels::DetailedDataFilesListViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

private:
    void OnViewModelSet();
    Platform::Grid& HeaderGrid() const;
    void StoreColumnWidths();
    void AlignWithHeader(const Platform::SelectorItem& row) const;

    static constexpr std::size_t ColumnCount = 4;

    Platform::Subscription _widthChanged;
    Platform::Subscriptions _subscriptions;
};

} // namespace Kelvor::Views
