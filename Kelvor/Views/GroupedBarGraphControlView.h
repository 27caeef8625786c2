#pragma once

#include "Kelvor/Views/GroupedBarGraphControlView.g.h"

namespace Kelvor::ViewModels {
class GroupedBarGraphControlViewModel;
}

namespace Kelvor::Views {

/// One bar for each group of samples. The main page does not show it.
class GroupedBarGraphControlView : public GroupedBarGraphControlView_Markup {
public:
    GroupedBarGraphControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::GroupedBarGraphControlViewModel>>
        ViewModelProperty;
    std::shared_ptr<ViewModels::GroupedBarGraphControlViewModel> ViewModel() const
    {
        return GetValue(ViewModelProperty);
    }
    void set_ViewModel(std::shared_ptr<ViewModels::GroupedBarGraphControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

private:
    void OnViewModelSet();
};

} // namespace Kelvor::Views
